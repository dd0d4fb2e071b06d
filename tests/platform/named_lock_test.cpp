#include "platform/named_lock.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using platform::NamedLock;

namespace {

const std::string kName = "TolvarTest";

// Lock files stay behind, so each test keeps its own in a folder that goes with it. Other runs
// of the tests may be under way on this machine, too.
class NamedLockTest : public testing::Test {
protected:
    NamedLockTest() { setenv(kFolderVariable, folder_.c_str(), 1); }
    ~NamedLockTest() override
    {
        if (userFolder_)
            setenv(kFolderVariable, userFolder_->c_str(), 1);
        else
            unsetenv(kFolderVariable);
        std::filesystem::remove_all(folder_);
    }

private:
    static std::string madeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tolvar-lock-XXXXXX");
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no folder for the lock files");
        return pattern;
    }

    static constexpr const char* kFolderVariable = "XDG_RUNTIME_DIR";
    const std::optional<std::string> userFolder_ = [] {
        const char* folder = std::getenv(kFolderVariable);
        return folder ? std::optional<std::string>(folder) : std::nullopt;
    }();
    const std::string folder_ = madeFolder();
};

void killAndWait(pid_t process)
{
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

TEST_F(NamedLockTest, HasOneHolderAtATime)
{
    NamedLock second;
    {
        NamedLock first;
        ASSERT_TRUE(first.take(kName));
        EXPECT_FALSE(second.take(kName));
        EXPECT_TRUE(NamedLock().take(kName + "OTHER"));
    }
    EXPECT_TRUE(second.take(kName));
    EXPECT_FALSE(NamedLock().take(kName));
}

TEST_F(NamedLockTest, IsFreeOnceItsHolderIsKilled)
{
    std::array<int, 2> report{};
    ASSERT_EQ(pipe(report.data()), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    bool taken = false;
    if (holder == 0) {
        NamedLock lock;
        taken = lock.take(kName);
        if (write(report[1], &taken, 1) == 1)
            pause();
        _exit(1);
    }
    close(report[1]);
    EXPECT_TRUE(read(report[0], &taken, 1) == 1 && taken);
    close(report[0]);

    EXPECT_FALSE(NamedLock().take(kName));
    killAndWait(holder);
    EXPECT_TRUE(NamedLock().take(kName));
}

TEST_F(NamedLockTest, DoesNotLiveOnInAProgramThatItsHolderStarted)
{
    std::array<int, 2> output{};
    ASSERT_EQ(pipe(output.data()), 0);
    pid_t program = 0;
    {
        NamedLock lock;
        ASSERT_TRUE(lock.take(kName));
        program = fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            dup2(output[1], STDOUT_FILENO);
            execlp("sh", "sh", "-c", "echo; exec sleep 120", nullptr);
            _exit(1);
        }
    }
    close(output[1]);
    char started = 0;
    EXPECT_EQ(read(output[0], &started, 1), 1);
    close(output[0]);

    EXPECT_TRUE(NamedLock().take(kName));
    killAndWait(program);
}

} // namespace

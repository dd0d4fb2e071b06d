#include "common/api_error.h"
#include "common/device_library.h"
#include "platform/native_text.h"
#include "tests/support/simulator/usb_serial_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include <termios.h>

namespace {

using kiv_module::DeviceLibrary;

std::mutex receivedMutex;
sim::Bytes received;

int receiver(int, const std::uint8_t* data, int length)
{
    const std::lock_guard lock(receivedMutex);
    received.insert(received.end(), data, data + length);
    return 0;
}

sim::Bytes everyByteValue(std::size_t count)
{
    sim::Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i + i / 256);
    return bytes;
}

template <typename Condition>
bool eventually(Condition holds)
{
    const auto deadline = sim::Clock::now() + std::chrono::seconds(30);
    while (!holds() && sim::Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return holds();
}

class SerialDevice : public testing::Test {
protected:
    void SetUp() override
    {
        kiv_module::PathList files;
        kiv_module::scanDllFolder(files);
        ASSERT_TRUE(library_.load(files));
        device_.plug();
        open();
    }

    void TearDown() override { library_.ClosePort(path_); }

    void open()
    {
        ASSERT_EQ(library_.OpenPort(path_), 1);
        ASSERT_TRUE(library_.RegisterReceiver(receiver, path_));
    }

    // Everything that has been delivered, after waiting for what is under way.
    sim::Bytes takeReceived()
    {
        library_.WritePort(path_, nullptr, 0);
        const std::lock_guard lock(receivedMutex);
        return std::exchange(received, {});
    }

    DeviceLibrary library_;
    sim::UsbSerialPort device_{0xFFF0, 0x0008};
    const std::wstring path_ = platform::widen(device_.path());
};

TEST_F(SerialDevice, EveryByteValuePassesUnchangedInBothDirections)
{
    device_.write(everyByteValue(512));
    EXPECT_EQ(takeReceived(), everyByteValue(512));

    // Far more than the system buffers, written while the device reads nothing.
    const sim::Bytes much = everyByteValue(300000);
    for (std::size_t at = 0; at < much.size(); at += 1000)
        ASSERT_EQ(library_.WritePort(path_, &much[at], 1000), 0);
    sim::Bytes arrived;
    EXPECT_TRUE(eventually([&] {
        sim::put(arrived, arrived.size(), device_.read());
        return arrived.size() >= much.size();
    }));
    EXPECT_TRUE(arrived == much);
}

TEST_F(SerialDevice, TheLineIs115200With8N1AndNoFlowControl)
{
    // The port is exclusive, so the settings are read through the library's own descriptor.
    termios line{};
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        const auto target = std::filesystem::read_symlink(entry, gone);
        const int descriptor = std::stoi(entry.path().filename());
        if (descriptor > 2 && target.parent_path() == "/dev/pts" && target.filename() != "ptmx")
            tcgetattr(descriptor, &line);
    }
    EXPECT_EQ(cfgetospeed(&line), B115200);
    EXPECT_EQ(line.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), CS8);
    EXPECT_EQ(line.c_iflag & (IXON | IXOFF), 0);
}

TEST_F(SerialDevice, NothingIsDeliveredAfterUnregisteringOrFromBeforeOpening)
{
    library_.UnregisterReceiver(receiver);
    device_.write({1, 2, 3});
    EXPECT_EQ(takeReceived(), sim::Bytes{});

    device_.write({4});
    EXPECT_EQ(library_.ClosePort(path_), 1);
    EXPECT_FALSE(device_.isOpen());
    open();
    device_.write({5});
    EXPECT_EQ(takeReceived(), sim::Bytes{5});
}

TEST_F(SerialDevice, AVanishedPortIsLetGoClosesWithSuccessAndOpensAgain)
{
    const std::uint8_t byte = 7;
    device_.unplug();
    // Writes are refused once the port's thread has ended, so it cannot be spinning.
    EXPECT_TRUE(eventually([&] { return library_.WritePort(path_, &byte, 1) != 0; }));
    EXPECT_EQ(library_.ClosePort(path_), 1);

    device_.plug();
    open();
    device_.write({byte});
    EXPECT_EQ(takeReceived(), sim::Bytes{byte});
}

TEST_F(SerialDevice, EachRefusalHasItsOwnResult)
{
    constexpr std::uint16_t kAbsent = 65535;
    EXPECT_EQ(library_.CheckPort(path_), 4);
    EXPECT_EQ(library_.OpenPort(path_), 8);
    EXPECT_EQ(library_.CheckPort(kAbsent), 5);
    EXPECT_EQ(library_.OpenPort(kAbsent), 7);
    EXPECT_EQ(library_.ClosePort(kAbsent), 10);
    EXPECT_FALSE(library_.RegisterReceiver(receiver, kAbsent));
    EXPECT_NE(library_.OpenPort(L"/dev/"), 1);

    library_.ClosePort(path_);
    EXPECT_EQ(library_.CheckPort(path_), 3);
    EXPECT_EQ(DeviceLibrary().OpenPort(path_), 0);
}

TEST(ApiError, NamesTheCallTheCodeAndTheReason)
{
    errno = ENOENT;
    EXPECT_EQ(FormatApiError(L"open"),
              L"[open] API执行失败!\r\n错误码[2]: No such file or directory\r\n");
}

} // namespace

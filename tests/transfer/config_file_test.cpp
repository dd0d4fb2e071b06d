#include "app/config_file.h"
#include "tests/transfer/files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <numeric>

#include <sys/resource.h>

namespace {

struct ConfigFiles : testing::Test {
    ConfigFiles() { std::iota(image.begin(), image.end(), 1); }

    const QTemporaryDir folder;
    const QString path = folder.filePath("heli.orvo");
    const ConfigFile format{20110818, 2, 4};
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(4160);
};

TEST_F(ConfigFiles, SavingReplacesALongerFileWhole)
{
    writeFile(path, QByteArray(5000, 'x'));
    ASSERT_TRUE(format.save(path, image));
    EXPECT_EQ(readFile(path), kConfigHeader + toByteArray(image));
}

TEST_F(ConfigFiles, AFullDiskLeavesTheOldFile)
{
    writeFile(path, "last week");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool saved = format.save(path, image);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), "last week");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ConfigFiles, LoadsOnlyAWholeImageOfTheSameVersions)
{
    EXPECT_FALSE(format.load(path));
    EXPECT_FALSE(QFile::exists(path));

    const QByteArray body = toByteArray(image);
    const std::tuple<const char*, QByteArray, bool> cases[]{
        {"exact", kConfigHeader + body, true},
        {"with a tail", kConfigHeader + body + "tail", true},
        {"one byte short", kConfigHeader + body.chopped(1), false},
        {"empty", {}, false},
        {"file version", QByteArray::fromHex("0132DDE3 00000002 00000004") + body, false},
        {"major", QByteArray::fromHex("0132DDE2 00000003 00000004") + body, false},
        {"minor", QByteArray::fromHex("0132DDE2 00000002 00000003") + body, false},
    };
    for (const auto& [name, content, loads] : cases) {
        writeFile(path, content);
        EXPECT_EQ(format.load(path), loads ? std::optional(image) : std::nullopt) << name;
    }
}

} // namespace

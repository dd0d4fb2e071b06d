#include "tests/support/executable/executable_rig.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

class Executable : public testing::Test, public ExecutableRig {};

using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST_F(Executable, KeysAndClicksReachTheControllerAndTheCloseButtonEndsIt)
{
    start();
    click("DSB_GPSx");
    display.press({"ctrl+a", "minus", "5", "0", "Return"});
    ASSERT_TRUE(controller.waitFor(sim::kWriteMount));
    const auto stored = [this] { return controller.block(sim::Block::Mount); };
    EXPECT_EQ(sim::slice(stored(), 12, 4), (sim::Bytes{0x00, 0x00, 0x00, 0xBF}));

    // The page takes no input until the write has been answered, which cannot be seen from here.
    EXPECT_TRUE(waitUntil([&] {
        click("RB_LEFT");
        return stored().at(24) == 3;
    }));

    EXPECT_TRUE(waitUntil([&] {
        click("CloseBTN");
        return !windowOf(*program, "NORMAL");
    }));
    EXPECT_EQ(program->waitForExitCode(), 0);
}

TEST_F(Executable, TheWindowManagerEndsItWhileItWaitsForAReply)
{
    start();
    controller.hold(sim::kWriteMount);
    click("RB_LEFT");
    ASSERT_TRUE(controller.waitFor(sim::kWriteMount));

    display.askToClose(window);
    EXPECT_EQ(program->waitForExitCode(), 0);
}

TEST_F(Executable, ASecondOneOnlyShowsItsMessage)
{
    start();
    controller.clearRequests();
    const auto second = launch();
    const TopLevel message = waitForWindow(*second, "DIALOG");
    EXPECT_EQ(display.property(message, "_NET_WM_NAME"), "Tolvar");
    EXPECT_FALSE(display.property(message, "_NET_WM_ICON").isEmpty());
    EXPECT_FALSE(windowOf(*second, "SPLASH") || windowOf(*second, "NORMAL"));
    EXPECT_TRUE(program->procFile("maps").contains("libcore.so"));
    EXPECT_FALSE(second->procFile("maps").contains("libcore.so"));

    display.focus(message);
    display.press({"Return"});
    EXPECT_EQ(second->waitForExitCode(), 0);
    EXPECT_THAT(controller.commands(), IsEmpty());

    click("RB_LEFT");
    EXPECT_TRUE(controller.waitFor(sim::kWriteMount)) << "the first one lost its controller";
}

std::vector<std::string> filesUnder(const QDir& root)
{
    std::vector<std::string> files;
    for (QDirIterator file(root.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        files.push_back(root.relativeFilePath(file.next()).toStdString());
    return files;
}

// Installed, and then moved to `tree`.
class Installed : public Executable {
protected:
    void SetUp() override
    {
        const QString prefix = scratch.filePath("prefix");
        ChildProcess install(CMAKE_PROGRAM,
                             {"--install", BUILD_FOLDER "/packaging", "--prefix", prefix},
                             {"DESTDIR"});
        ASSERT_EQ(install.waitForExitCode(), 0);
        ASSERT_TRUE(QDir().rename(prefix, tree.path()));
    }

    const QTemporaryDir scratch;
    const QDir tree{scratch.filePath("moved here")};
};

TEST_F(Installed, TheTreeIsWholeAndRunsFromItsNewPlace)
{
    EXPECT_THAT(filesUnder(tree),
                UnorderedElementsAre("bin/tolvar", "lib/tolvar/Tolvar", "lib/tolvar/libBrenlo.so",
                                     "lib/tolvar/libcore.so", "lib/tolvar/libserialdevice.so",
                                     "lib/tolvar/protocol/libFennick.so",
                                     "lib/udev/rules.d/70-tolvar.rules",
                                     "share/applications/tolvar.desktop",
                                     "share/icons/hicolor/scalable/apps/tolvar.svg"));

    const QSettings entry(tree.filePath("share/applications/tolvar.desktop"), QSettings::IniFormat);
    start(tree.filePath("bin/" + entry.value("Desktop Entry/Exec").toString()));
    EXPECT_FALSE(program->procFile("maps").contains(BUILD_FOLDER "/bin/"));
    EXPECT_EQ(display.property(window, "WM_CLASS").split('\0').value(1),
              entry.value("Desktop Entry/StartupWMClass").toByteArray());

    display.askToClose(window);
    EXPECT_EQ(program->waitForExitCode(), 0);
}

// Only on a real display would the web engine reach for OpenGL, which the program goes without.
TEST_F(Installed, TheNewsletterIsDrawn)
{
    const web::Server server;
    start(tree.filePath("bin/tolvar"));
    ASSERT_TRUE(waitUntil([&] { return tree.exists("lib/tolvar/newsletter/banner.svg"); }));
    ASSERT_TRUE(waitUntil([&] {
        click("DTB_NEWSLETTER");
        return windowOf(*program, "DIALOG").has_value();
    }));
    const QPoint banner = waitForWindow(*program, "DIALOG").area.topLeft() + QPoint(20, 20);
    EXPECT_TRUE(waitUntil([&] { return display.rgbAt(banner) == 0x1F7AE0; }));
}

// A stray export could stand in for another library's symbol of the same name.
TEST(Libraries, ExportOnlyTheirInterface)
{
    const std::pair<const char*, const char*> interfaces[]{
        {"libcore.so", R"(^(Core[A-Z]\w+|StartDeviceMonitorService|UninstallService)$)"},
        {"libserialdevice.so", R"(^(CheckPort|\w+ByName|\w+DataReceiver)$)"},
        {"protocol/libFennick.so", R"(^((Acquire|Plugin)[A-Z]\w+|AnalyzeRawData)$)"},
        {"libBrenlo.so", R"(^([a-z -]+ (for|to) )?Brenlo::(VersionChecker|Network))"},
    };
    for (const auto& [library, interface] : interfaces) {
        ChildProcess nm(NM_PROGRAM, {"--dynamic", "--defined-only", "--demangle", "--just-symbols",
                                     QString(BUILD_FOLDER "/bin/") + library});
        ASSERT_EQ(nm.waitForExitCode(), 0) << library;
        const QRegularExpression allowed(interface);
        for (const QString& symbol : QString(nm.readAll()).trimmed().split('\n'))
            EXPECT_TRUE(symbol.contains(allowed)) << library << ": " << qPrintable(symbol);
    }
}

} // namespace

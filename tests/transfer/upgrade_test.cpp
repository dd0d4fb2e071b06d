#include "app/app_settings.h"
#include "tests/support/web/request_timers.h"
#include "tests/support/window/window_rig.h"
#include "tests/transfer/files.h"
#include "ui/framework/animation_form.h"
#include "ui/widgets/drop_area.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using sim::Fault;
using testing::ElementsAre;
using web::Delivery;

constexpr const char* kPage = "FirmwareUpdatePage";
constexpr const char* kComplete = "Upgrade Complete.\nPower cycle the Orvo One.";
constexpr const char* kBreak = "Upgrade Break";

struct Upgrade : WindowTest {
    Upgrade()
    {
        server().serveFirmware(image);
        server().serve(web::kReleaseList, {.status = 404}); // No update notice gets in the way.
        writeFile(file, image);
        answer = QMessageBox::Yes;
    }

    // From top to bottom: '.' open, 'x' failed, 'v' done.
    QString steps() const
    {
        QString marks;
        for (const char* name :
             {"CB_CONNECT_CHECK", "CB_CURRENT_CHECK", "CB_SERVER_CHECK", "CB_CORRECT",
              "CB_LASTEST_CHECK", "CB_FIRMWARE_CHECK", "CB_SYNC_CHECK", "CB_FINISH"})
            marks += ".xv"[child<QCheckBox>(page(kPage)->Widget(), name)->checkState()];
        return marks;
    }
    QString stepsOnceLoaded() const
    {
        EXPECT_TRUE(waitUntil([this] { return steps()[5] != '.'; }));
        return steps();
    }
    void openFirmwarePage()
    {
        chooseMenuItem("Firmware upgrade");
        waitForPage(kPage);
    }
    void confirmUpgrade()
    {
        ASSERT_EQ(stepsOnceLoaded(), "vvvvvv..");
        click("PB_UPGRADE");
        messages.clear(); // The release note.
    }
    QString outcome()
    {
        EXPECT_TRUE(waitUntil([this] { return !messages.isEmpty(); }));
        return std::exchange(messages, {}).join('|');
    }
    QStringList enabledControls() const
    {
        QStringList names{"DPB_READ",   "DPB_WRITE", "DPB_WRITEALL", "DPB_SAVE",  "DPB_OPEN",
                          "DPB_WIZARD", "GV_MENU",   "TB_TOOL",      "DTB_ABOUT", "CloseBTN"};
        names.removeIf([this](const QString& name) { return !find(name)->isEnabled(); });
        return names;
    }
    void expectLocked() const { EXPECT_EQ(enabledControls().join(' '), ""); }
    void expectBackAtTheMenu()
    {
        waitForPage("SensorMountingPage");
        EXPECT_EQ(enabledControls().size(), 10);
    }
    void expectFlashed(bool downloaded) const
    {
        const sim::Upload upload = controller.upload();
        EXPECT_EQ(toByteArray(upload.image), image + QByteArray(120, 0));
        EXPECT_EQ(upload.downloaded, downloaded);
        EXPECT_TRUE(upload.finished);
    }

    // The action has to see to the closing of the dialog.
    void inLocalDialog(std::function<void(QDialog*)> action)
    {
        whenDialog("InternalFunctionDialog", std::move(action));
        find<QToolButton>("PB_INTERNAL")->click();
    }
    static void drop(QDialog* dialog, const QString& path)
    {
        dropFile(dialog->findChild<DropArea*>(), path);
    }
    QString upgradeFrom(const QString& path)
    {
        inLocalDialog([&](QDialog* dialog) {
            drop(dialog, path);
            click(child(dialog, "PB_UPDATE"));
        });
        return outcome();
    }

    // Nineteen whole blocks and a short one.
    const QByteArray image = web::hexImage(5000);
    const QTemporaryDir folder;
    const QString file = folder.filePath("new firmware.hex");
};

TEST_F(Upgrade, OnlineDeliversTheImageThoughTheControllerDropsOffUsb)
{
    controller.dropOffUsbForLoader();
    start();
    openFirmwarePage();
    EXPECT_EQ(stepsOnceLoaded(), "vvvvvv..");
    EXPECT_EQ(text("localVersion") + ' ' + text("soft_version") + ' ' + text("serverVersion"),
              "4.06 2.4 4.08");
    EXPECT_EQ(server().requests(web::kInformation).at(0).url.port(), 8080);
    expectLocked();
    expectTidy("firmware_ready");

    controller.inject({Fault::Hold, sim::kFirmwareBlock, 12, sim::kAlways});
    confirmUpgrade();
    ASSERT_TRUE(waitUntil([&] { return value("progressBar") == 14; }));
    EXPECT_EQ(find<QProgressBar>("progressBar")->maximum(), 23);
    EXPECT_EQ(steps(), "vvvvvvv.");
    expectLocked();
    EXPECT_FALSE(find("PB_CANCEL")->isEnabled() || window()->close());
    expectTidy("firmware_flashing");
    controller.release();

    EXPECT_EQ(outcome(), kComplete);
    expectFlashed(true);
    EXPECT_EQ(controller.lastData(sim::kFirmwareEnd), (sim::Bytes{0x00, 0x14, 0, 0}));
    expectBackAtTheMenu();
}

TEST_F(Upgrade, TheServersTextsArePlainAndNoSendsNothing)
{
    auto information = web::Information::of(image);
    information.info = "<b>Faster</b> start-up";
    information.latest = "<i>5</i>";
    server().serve(web::kInformation, {information.xml()});
    start();
    openFirmwarePage();
    ASSERT_EQ(stepsOnceLoaded(), "vvvvvv..");
    EXPECT_EQ(find<QLabel>("serverVersion")->textFormat(), Qt::PlainText);

    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(window(), &languageChange);
    EXPECT_EQ(text("localVersion") + text("soft_version") + text("serverVersion"),
              "4.062.4<i>5</i>");

    answer = QMessageBox::No;
    onMessage = [](QMessageBox* box) {
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        screenshot(box, "release_note");
    };
    click("PB_UPGRADE");
    EXPECT_EQ(outcome(), "<b>Faster</b> start-up\nYou must re-configure all the parameters of Orvo "
                         "One after firmware upgrade.\nclick \"YES\" start upgrade, click \"NO\" "
                         "cancel.");
    EXPECT_TRUE(find("PB_UPGRADE")->isEnabled());
    click("PB_CANCEL");
    expectBackAtTheMenu();
    EXPECT_EQ(controller.count(sim::kEnterBoot), 0);
}

TEST_F(Upgrade, OnlyASoundDownloadIsOffered)
{
    const QByteArray tampered = QByteArray(image).replace(700, 1, "?");
    // Were they followed, the redirects would lead to a sound answer.
    const QByteArray elsewhere = web::kElsewhere;
    server().serve(elsewhere + "information", {web::Information::of(image).xml()});
    server().serve(elsewhere + "image", {image});
    const web::Reply toInformation{.status = 302, .location = elsewhere + "information"};
    const web::Reply toImage{.body = image, .status = 307, .location = elsewhere + "image"};
    const web::Reply flood{web::Information::of(image).xml(), 200, Delivery::kFlood};
    const struct {
        const char* name;
        const char* url;
        web::Reply reply;
        const char* steps;
        std::size_t downloads;
    } cases[]{
        {"no_network", web::kInformation, {.delivery = Delivery::kHangUp}, "vvxxxx..", 0},
        {"silent_server", web::kInformation, {.delivery = Delivery::kSilent}, "vvxxxx..", 0},
        {"not_xml", web::kInformation, {"Try later"}, "vvvxxx..", 0},
        {"redirected_information", web::kInformation, toInformation, "vvvxxx..", 0},
        {"flooded_information", web::kInformation, flood, "vvxxxx..", 0},
        {"size_0", web::kInformation, {web::Information().xml()}, "vvvvvx..", 2},
        {"tampered", web::kDownload, {tampered}, "vvvvvx..", 2},
        {"too_long", web::kDownload, {image + '\n'}, "vvvvvx..", 2},
        {"error_status", web::kDownload, {image, 500}, "vvvvvx..", 2},
        {"redirected_download", web::kDownload, toImage, "vvvvvx..", 2},
        {"first_tampered", web::kFirstMirror, {tampered}, "vvvvvv..", 2},
        {"first_cut_off", web::kFirstMirror, {image, 200, Delivery::kCutOff}, "vvvvvv..", 2},
        {"first_silent", web::kFirstMirror, {image, 200, Delivery::kSilent}, "vvvvvv..", 2},
    };
    start();
    openFirmwarePage();
    ASSERT_EQ(stepsOnceLoaded(), "vvvvvv..");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        server().serveFirmware(image);
        server().serve(row.url, row.reply);
        const std::size_t asked = server().requests(row.url).size();
        const std::size_t downloads = server().requests(web::kDownload).size();
        click("PbTryAgain");
        if (row.reply.delivery == Delivery::kSilent) {
            ASSERT_TRUE(waitUntil([&] { return server().requests(row.url).size() > asked; }));
            web::tickRequestTimers(*page(kPage));
        }
        EXPECT_EQ(stepsOnceLoaded(), row.steps);
        EXPECT_EQ(server().requests(web::kDownload).size() - downloads, row.downloads);
        EXPECT_EQ(find("PB_UPGRADE")->isVisible(), steps()[5] == 'v');
        expectTidy(QString("firmware_") + row.name);
    }
    confirmUpgrade();
    EXPECT_EQ(outcome(), kComplete);
    expectFlashed(true);
}

TEST_F(Upgrade, WithoutAControllerNothingIsOfferedAndOneThatComesEndsThePage)
{
    launch();
    QCoreApplication::processEvents();
    splash()->close();
    openFirmwarePage();
    EXPECT_EQ(stepsOnceLoaded(), "xxvvvv..");
    EXPECT_FALSE(find("PB_UPGRADE")->isVisible());
    expectTidy("firmware_no_controller");

    controller.plug();
    expectBackAtTheMenu();
    EXPECT_EQ(value("DSB_IMUx"), 12);
}

TEST_F(Upgrade, AReadThatEndsBehindThePageUnlocksNothing)
{
    start();
    controller.hold(sim::kReadSwash);
    chooseMenuItem("Reset to factory default");
    ASSERT_TRUE(waitUntil([&] { return controller.count(sim::kReadSwash) > 0; }));
    EXPECT_EQ(upgradeFrom(file), kBreak);
    chooseMenuItem("Firmware upgrade");
    controller.release();
    waitForPage(kPage);
    EXPECT_EQ(stepsOnceLoaded(), "vvvvvv..");
    expectLocked();
    EXPECT_EQ(controller.count(sim::kEnterBoot), 0);
}

TEST_F(Upgrade, AVersionMismatchLeavesThePageUsable)
{
    controller.changeStatus([](sim::Status& status) { status.version = {2, 3, 0, 9}; });
    controller.plug();
    launch();
    waitForPage(kPage);
    for (int report = 0; report < 12; ++report)
        controller.send({258});
    ASSERT_TRUE(waitUntil([&] { return text("LCorrect") == "Version does not match"; }));
    confirmUpgrade();
    EXPECT_EQ(outcome(), kComplete);
}

struct Found {
    const char* name;
    int productId;
    bool inLoader;
    std::array<std::uint8_t, 4> version;
    bool needsFirmware;
};

struct BootPing : Upgrade, testing::WithParamInterface<Found> {};

TEST_P(BootPing, DecidesBetweenTheParametersAndTheFirmwarePage)
{
    const Found& found = GetParam();
    cfg.productId = found.productId;
    controller.setInLoader(found.inLoader);
    controller.changeStatus([&](sim::Status& status) { status.version = found.version; });
    if (found.productId == 1001 && !found.inLoader)
        controller.inject({Fault::Silence, sim::kPing, 0, sim::kAlways});
    if (!found.needsFirmware)
        return start();

    controller.plug();
    launch();
    waitForPage(kPage);
    EXPECT_TRUE(window()->isVisible());
    confirmUpgrade();
    EXPECT_EQ(controller.count(sim::kReadVersion), found.inLoader ? 0 : 1);
    EXPECT_EQ(completed(MISSION_READ_ALL), 0);
    EXPECT_EQ(outcome(), kComplete);
    expectFlashed(true);
    EXPECT_EQ(controller.lastData(sim::kFirmwareEnd).size(), found.productId == 1001 ? 0 : 4);
}

const Found kFound[]{
    {"InLoader", 1002, true, {2, 4, 1, 6}, true},
    {"Outdated", 1002, false, {2, 3, 1, 6}, true},
    {"NextMajor", 1002, false, {3, 0, 0, 0}, false},
    {"EarlierProductInLoader", 1001, true, {2, 4, 1, 6}, true},
    {"EarlierProductOutdated", 1001, false, {2, 3, 1, 6}, true},
};
INSTANTIATE_TEST_SUITE_P(, BootPing, testing::ValuesIn(kFound),
                         [](const auto& row) { return row.param.name; });

struct Mishap {
    const char* name;
    std::vector<Fault> faults;
    bool survived;
};

struct FlashFault : Upgrade, testing::WithParamInterface<Mishap> {};

TEST_P(FlashFault, EndsInTheWholeImageOrInABreakThatCanBeRepeated)
{
    start();
    openFirmwarePage();
    for (const Fault& fault : GetParam().faults)
        controller.inject(fault);
    confirmUpgrade();
    if (!GetParam().survived) {
        EXPECT_EQ(outcome(), kBreak);
        if (!controller.plugged()) {
            controller.plug();
            ASSERT_TRUE(waitUntil([&] { return completed(MISSION_BOOTPING) == 2; }));
        }
        EXPECT_EQ(shownPageName(), kPage);
        EXPECT_TRUE(find("PB_CANCEL")->isEnabled());
        expectLocked();
        expectTidy("firmware_broken");
        click("PbTryAgain");
        confirmUpgrade();
    }
    EXPECT_EQ(outcome(), kComplete);
    expectFlashed(true);
    expectBackAtTheMenu();
}

const Mishap kMishaps[]{
    {"Unplugged", {{Fault::Unplug, sim::kFirmwareBlock, 7}}, false},
    {"Replugged", {{Fault::Replug, sim::kFirmwareBlock, 7}}, false},
    {"RestartsBeforeTheEnd", {{Fault::Replug, sim::kFirmwareEnd}}, true},
    // The first answer to block 7 comes after the second, when block 8 could be waiting in vain.
    {"LateAnswerThenLostBlock",
     {{Fault::Delay, sim::kFirmwareBlock, 7, 1, 2900ms}, {Fault::Silence, sim::kFirmwareBlock, 9}},
     true},
};
INSTANTIATE_TEST_SUITE_P(, FlashFault, testing::ValuesIn(kMishaps),
                         [](const auto& row) { return row.param.name; });

TEST_F(Upgrade, LocalDeliversTheDroppedFileAndGoesOnBehindAClosedDialog)
{
    controller.dropOffUsbForLoader();
    controller.inject({Fault::Hold, sim::kFirmwareBlock, 12, sim::kAlways});
    start();
    inLocalDialog([&](QDialog* dialog) {
        QWidget* update = child(dialog, "PB_UPDATE");
        EXPECT_FALSE(update->isEnabled());
        screenshot(dialog, "local_upgrade_empty");
        drop(dialog, file);
        click(update);
        const auto* bar = child<QProgressBar>(dialog, "progressBar");
        EXPECT_TRUE(waitUntil([&] { return bar->value() == 14; }));
        drop(dialog, file);
        EXPECT_FALSE(update->isEnabled());
        EXPECT_EQ(clippedWidgets(dialog).join(' '), "");
        screenshot(dialog, "local_upgrade_flashing");
        click(child(dialog, "PB_CLOSE"));
    });
    expectLocked();
    controller.release();
    EXPECT_EQ(outcome(), kComplete);
    expectFlashed(false);
    expectBackAtTheMenu();

    EXPECT_EQ(AppSettings(cfg.productKey).internalHex(), file);
    inLocalDialog([&](QDialog* dialog) {
        auto* area = dialog->findChild<DropArea*>();
        area->clear(); // As a drag that passes over it does.
        EXPECT_EQ(area->text(), file);
        EXPECT_TRUE(child(dialog, "PB_UPDATE")->isEnabled());
        dialog->reject();
    });
}

TEST_F(Upgrade, WhatTheOldFirmwareHeldIsNotWrittenToTheNew)
{
    start();
    ASSERT_EQ(upgradeFrom(file), kComplete);
    settle();
    click("DPB_WRITEALL");
    settle();
    EXPECT_EQ(completed(MISSION_WRITE_ALL), 0);
    EXPECT_EQ(completed(MISSION_READ_ALL), 2);
}

TEST_F(Upgrade, AnUnusableFileNeverSendsTheControllerIntoItsLoader)
{
    start();
    inLocalDialog([&](QDialog* dialog) {
        drop(dialog, folder.filePath("missing.hex"));
        click(child(dialog, "PB_UPDATE"));
        EXPECT_EQ(outcome(), "Open Hex File Failed.");
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    for (const qint64 size : {0, 65532 * 256 + 1}) {
        ASSERT_TRUE(QFile::resize(file, size));
        EXPECT_EQ(upgradeFrom(file), kBreak) << size;
    }
    EXPECT_EQ(upgradeFrom("/proc/self/mem"), kBreak); // It opens, but reading it fails.
    EXPECT_EQ(controller.count(sim::kEnterBoot), 0);

    writeFile(file, image);
    controller.inject({Fault::Unplug, sim::kFirmwareBlock, 3});
    EXPECT_EQ(upgradeFrom(file), kBreak);
    EXPECT_EQ(enabledControls().size(), 10);
}

} // namespace

#include "tests/support/window/window_rig.h"
#include "tests/transfer/files.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using sim::Fault;
using testing::ElementsAre;

struct Backup : WindowTest {
    // Returns when the operation has ended and its message has been answered.
    void transfer(const char* button, const QString& path)
    {
        messages.clear();
        answer = QMessageBox::Yes;
        whenDialog("QFileDialog", [this, path](QDialog* dialog) {
            child<QLineEdit>(dialog, "fileNameEdit")->setText(path);
            dialog->accept();
            messages.clear(); // The question whether to overwrite.
        });
        click(button);
    }
    void exportTo(const QString& path) { transfer("DPB_SAVE", path); }
    void importFrom(const QString& path) { transfer("DPB_OPEN", path); }

    // The file gets the set-up that the controller starts with, and the controller another one.
    void startAfterFactoryReset()
    {
        writeFile(file, kConfigHeader + toByteArray(controller.eeprom()));
        controller.factoryReset();
        start();
        ASSERT_NE(value("DSB_IMUx"), 12);
    }

    void expectWorkingWindow()
    {
        controller.clearFaults();
        if (!controller.plugged()) {
            const int reads = completed(MISSION_READ_ALL);
            controller.plug();
            ASSERT_TRUE(waitUntil([&] { return completed(MISSION_READ_ALL) > reads; }));
        }
        settle();
        exportTo(folder.filePath("afterwards.orvo"));
        EXPECT_THAT(messages, ElementsAre("Export Complete"));
        EXPECT_TRUE(find("DPB_WRITE")->isEnabled() && find("GV_MENU")->isEnabled());
    }

    const QTemporaryDir folder;
    const QString file = folder.filePath("heli.orvo");
};

TEST_F(Backup, ASetUpSurvivesExportFactoryResetAndImport)
{
    start();
    const sim::Bytes setUp = controller.eeprom();
    exportTo(folder.filePath("heli"));
    EXPECT_THAT(messages, ElementsAre("Export Complete"));
    EXPECT_EQ(readFile(file), kConfigHeader + toByteArray(setUp));
    EXPECT_EQ(controller.count(sim::kExport), 32);
    EXPECT_EQ(controller.lastData(sim::kExport), (sim::Bytes{0x80, 0x0F, 0, 0, 0x80, 0, 0, 0}));

    chooseMenuItem("Reset to factory default");
    settle();
    ASSERT_NE(controller.eeprom(), setUp);
    ASSERT_NE(value("DSB_IMUx"), 12);

    importFrom(file);
    settle();
    EXPECT_THAT(messages, ElementsAre("Import Complete"));
    EXPECT_EQ(value("DSB_IMUx"), 12);

    exportTo(folder.filePath("again.txt"));
    EXPECT_EQ(readFile(folder.filePath("again.txt.orvo")), readFile(file));
}

TEST_F(Backup, ACompletedNameThatIsTakenIsAskedAbout)
{
    start();
    const QString taken = folder.filePath("a.txt.orvo");
    const QString question = "a.txt.orvo already exists.\nDo you want to replace it?";
    writeFile(taken, "last week");
    onMessage = [this](QMessageBox*) { answer = QMessageBox::No; };
    exportTo(folder.filePath("a.txt"));
    EXPECT_THAT(messages, ElementsAre(question));
    EXPECT_EQ(readFile(taken), "last week");

    onMessage = {};
    exportTo(folder.filePath("a.txt"));
    EXPECT_THAT(messages, ElementsAre(question, "Export Complete"));
    EXPECT_EQ(readFile(taken).size(), 4172);
}

// One dialog serves every export and import, yet each use begins as the first did.
TEST_F(Backup, TheFileDialogOpensAfreshEachTime)
{
    start();
    // Accept mode, name, folder and filter, as each use found them.
    using Seen = std::tuple<QFileDialog::AcceptMode, QString, QString, QString>;
    std::vector<Seen> seen;
    std::vector<QDialog*> dialogs;
    const auto look = [&](const char* button, const QString& path) {
        whenDialog("QFileDialog", [&, path](QDialog* dialog) {
            auto* files = static_cast<QFileDialog*>(dialog);
            auto* name = child<QLineEdit>(dialog, "fileNameEdit");
            dialogs.push_back(dialog);
            seen.emplace_back(files->acceptMode(), name->text(), files->directory().absolutePath(),
                              files->nameFilters().join('|'));
            name->setText(path);
            dialog->accept();
        });
        click(button);
        settle();
    };
    const QString programFolder = QCoreApplication::applicationDirPath();

    look("DPB_SAVE", file);
    look("DPB_OPEN", file);
    click("TB_CHINESE");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    look("DPB_SAVE", folder.filePath("zh.orvo"));

    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(dialogs[1], dialogs[0]);
    EXPECT_EQ(dialogs[2], dialogs[0]);
    EXPECT_EQ(seen[0], Seen(QFileDialog::AcceptSave, "", programFolder, "Config(*.orvo)"));
    EXPECT_EQ(seen[1], Seen(QFileDialog::AcceptOpen, "", programFolder, "Config(*.orvo)"));
    EXPECT_EQ(seen[2], Seen(QFileDialog::AcceptSave, "", programFolder, "配置文件(*.orvo)"));
    EXPECT_EQ(readFile(folder.filePath("zh.orvo")), readFile(file));
}

TEST_F(Backup, TheDialogsFollowTheBlocksAndIgnoreEscape)
{
    start();
    const std::tuple<const char*, const char*, sim::Command> transfers[]{
        {"DPB_SAVE", "KivExportProgressDialog", sim::kExport},
        {"DPB_OPEN", "KivImportProgressDialog", sim::kImport}};
    for (const auto& [button, dialogClass, command] : transfers) {
        controller.inject({Fault::Hold, command, 20, sim::kAlways});
        QTimer::singleShot(0, [this, name = dialogClass] {
            whenDialog(name, [this, name](QDialog* dialog) {
                const auto* bar = child<QProgressBar>(dialog, "progressBar");
                EXPECT_TRUE(waitUntil([&] { return bar->value() == 19 * 128 + 130; }));
                EXPECT_EQ(bar->maximum(), 4160);
                QTest::keyClick(dialog, Qt::Key_Escape);
                EXPECT_TRUE(dialog->isVisible());
                screenshot(dialog, name);
                controller.release();
            });
        });
        transfer(button, file);
        EXPECT_THAT(messages, ElementsAre(testing::Truly(
                                  [](const QString& text) { return text.endsWith("Complete"); })));
        settle();
    }
}

TEST_F(Backup, AFileThatCannotBeUsedIsReported)
{
    start();
    writeFile(file, kConfigHeader + QByteArray(4159, 1));
    importFrom(file);
    EXPECT_THAT(messages, ElementsAre("Configuration file version mismatch"));
    EXPECT_EQ(controller.count(sim::kImport), 0);

    QDir(folder.path()).mkdir("taken.txt.orvo");
    exportTo(folder.filePath("taken.txt"));
    EXPECT_THAT(messages, ElementsAre("Export Break"));
}

TEST_F(Backup, ARunningTransactionOrAMissingControllerIsABreak)
{
    startAfterFactoryReset();
    const QByteArray stored = readFile(file);
    const auto expectBreaks = [&] {
        exportTo(file);
        EXPECT_THAT(messages, ElementsAre("Export Break"));
        importFrom(file);
        EXPECT_THAT(messages, ElementsAre("Import Break"));
    };
    controller.hold(sim::kReadSwash);
    chooseMenuItem("Reset to factory default");
    ASSERT_TRUE(waitUntil([&] { return controller.count(sim::kReadSwash) > 0; }));
    expectBreaks();
    controller.release();
    settle();

    // With the port closed, the outcome is there before the dialog is.
    controller.unplug();
    ASSERT_TRUE(waitUntil([&] { return text("ControlMode") == "N/A"; }));
    expectBreaks();
    EXPECT_EQ(readFile(file), stored);
    EXPECT_EQ(controller.count(sim::kExport) + controller.count(sim::kImport), 0);
    expectWorkingWindow();
}

struct Mishap {
    const char* name;
    Fault::Kind kind;
    int block;
    bool survived;
};

struct BackupFault : Backup, testing::WithParamInterface<Mishap> {};

TEST_P(BackupFault, ExportWritesTheWholeFileOrNone)
{
    const auto& [name, kind, block, survived] = GetParam();
    start();
    writeFile(file, "last week");
    controller.inject({kind, sim::kExport, block});
    exportTo(file);
    EXPECT_THAT(messages, ElementsAre(survived ? "Export Complete" : "Export Break"));
    EXPECT_EQ(readFile(file),
              survived ? kConfigHeader + toByteArray(controller.eeprom()) : "last week");
    expectWorkingWindow();
}

TEST_P(BackupFault, ImportSaysWhetherEveryBlockWentIn)
{
    const auto& [name, kind, block, survived] = GetParam();
    startAfterFactoryReset();
    const QByteArray stored = readFile(file);
    controller.inject({kind, sim::kImport, block});
    importFrom(file);
    EXPECT_THAT(messages, ElementsAre(survived ? "Import Complete" : "Import Break"));
    settle();
    EXPECT_EQ(controller.count(sim::kReadMount) > 0, controller.plugged());
    if (survived) {
        EXPECT_EQ(kConfigHeader + toByteArray(controller.eeprom()), stored);
    }
    expectWorkingWindow();
    EXPECT_EQ(value("DSB_IMUx"), 12); // The mounting block had gone in.
    EXPECT_EQ(readFile(file), stored);
}

const Mishap kMishaps[]{
    {"DoubledReply", Fault::Doubled, 7, true},     {"Replugged", Fault::Replug, 20, true},
    {"ReplyWithoutData", Fault::Short, 20, false}, {"Refused", Fault::Refused, 20, false},
    {"LastRefused", Fault::Refused, 31, false},    {"Unplugged", Fault::Unplug, 20, false},
};
INSTANTIATE_TEST_SUITE_P(, BackupFault, testing::ValuesIn(kMishaps),
                         [](const auto& row) { return row.param.name; });

} // namespace

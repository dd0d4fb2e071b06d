#include "tests/support/window/window_rig.h"
#include "ui/window/kiv_main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextDocumentFragment>

#include <gmock/gmock.h>

namespace {

using testing::ContainerEq;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

const std::vector<int> kPolls{sim::kPing,           sim::kReadChannels,   sim::kReadSticks,
                              sim::kReadFblKnob,    sim::kReadHfKnob,     sim::kReadServoPlaces,
                              sim::kReadEngineLive, sim::kReadLiveVoltage};

QStringList textsOf(const QWidget* widget)
{
    QStringList texts;
    for (const char* property : {"text", "title", "plainText", "toolTip"})
        texts << widget->property(property).toString();
    for (const QAction* action : widget->actions())
        texts << action->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        for (int item = 0; item < box->count(); ++item)
            texts << box->itemText(item);
    }
    if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column) {
            texts << table->horizontalHeaderItem(column)->text();
            for (int row = 0; row < table->rowCount(); ++row)
                texts << table->item(row, column)->text();
        }
    }
    texts.removeAll("");
    return texts;
}

// With those of the pages and menu entries in its views.
QList<QWidget*> widgetsIn(const QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (const auto* view : root->findChildren<QGraphicsView*>()) {
        for (QGraphicsItem* item : view->items()) {
            if (auto* form = qobject_cast<CAnimationForm*>(item->toGraphicsObject()))
                widgets += form->Widget()->findChildren<QWidget*>();
        }
    }
    return widgets;
}

QString englishLeftIn(const QWidget* root)
{
    static const QRegularExpression codesAndNames(
        R"(Tolvar|Orvo One|KIV|VIDAR|ENGLISH|GPS(-LITE)?|IMU|PPM|RUD|BEC|LED|SD|HEX|HR-3|HE3|)"
        R"(-(ERR|OFF)|CFG|VOL-Low|Hz|us|cm|TV240017|www.tolvar.invalid)");
    static const QRegularExpression word("[A-Za-z]{2}");
    QStringList texts;
    for (const QWidget* widget : widgetsIn(root)) {
        if (widget->isVisible() || widget->inherits("QMenu"))
            texts += textsOf(widget);
    }
    if (root->inherits("QDialog"))
        texts << root->windowTitle();
    texts.removeIf([](const QString& text) {
        const QString plain =
            text.contains("</") ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
        return !QString(plain).remove(codesAndNames).contains(word);
    });
    return texts.join('|');
}

class Language : public WindowTest {
protected:
    // Lets no reply or timer in, so whatever changes meanwhile is the doing of the switch.
    void switchTo(const char* button)
    {
        click(button);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    Lines shown(bool withTexts) const
    {
        Lines lines;
        for (const QWidget* widget : widgetsIn(window())) {
            QStringList line{widget->window()->objectName(), widget->objectName()};
            for (const char* name : {"value", "currentIndex", "checked"})
                line << widget->property(name).toString();
            if (widget->isVisible())
                line << (widget->isEnabled() ? "enabled" : "disabled");
            if (widget->isVisible() && withTexts)
                line += textsOf(widget);
            lines.push_back(line.join(' ').toStdString());
        }
        std::ranges::sort(lines);
        return lines;
    }

    void inspectPage(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        expectTidy(name + "_en");
        controller.clearRequests();
        const Lines values = shown(false);
        const Lines texts = shown(true);
        switchTo("TB_CHINESE");
        EXPECT_THAT(shown(false), ContainerEq(values));
        EXPECT_EQ(englishLeftIn(window()), "");
        switchTo("TB_ENGLISH");
        EXPECT_THAT(shown(true), ContainerEq(texts));

        switchTo("TB_CHINESE");
        expectTidy(name + "_zh");
        EXPECT_EQ(clippedWidgets(window()).join(' '), "");
        switchTo("TB_ENGLISH");
        settle();
        EXPECT_THAT(controller.commands(kPolls), IsEmpty());
    }

    void inspectDialog(const char* className, const std::function<void()>& open)
    {
        for (const bool chinese : {false, true}) {
            switchTo(chinese ? "TB_CHINESE" : "TB_ENGLISH");
            bool seen = false;
            whenDialog(className, [&](QDialog* dialog) {
                screenshot(dialog, className + QString(chinese ? "_zh" : "_en"));
                EXPECT_EQ(clippedWidgets(dialog).join(' '), "") << className;
                EXPECT_EQ(englishLeftIn(dialog).isEmpty(), chinese)
                    << qPrintable(englishLeftIn(dialog));
                seen = true;
                dialog->done(QDialog::Rejected);
            });
            open();
            ASSERT_TRUE(waitUntil([&] { return seen; })) << className;
        }
    }
};

struct Variant {
    const char* name;
    std::function<void(GlobalCfg&)> configure;
    QStringList pages;
    QStringList steps;
};

void PrintTo(const Variant& variant, std::ostream* out)
{
    *out << variant.name;
}

const Variant kVariants[]{
    {"Shipped",
     [](GlobalCfg&) {},
     {"Mounting", "Flybarless", "SwashPlate", "Tail Gyro", "Engine", "Tx Cali", "Check",
      "AutoPilot", "Center Pos.", "Gimbal"},
     {"Step1Page", "Step2Page", "Step3Page", "Step5Page", "Step4Page", "Step6Page", "Step7Page",
      "Step8Page", "Step9Page"}},
    {"AllOptions",
     [](GlobalCfg& cfg) {
         cfg.hasTxCalibration = 0;
         cfg.hasVoltage = cfg.flybarlessLimit = cfg.hasGpsLite = cfg.hasTxCalibrationV4 = 1;
         cfg.v4Option1 = cfg.v4Option2 = cfg.v4Option3 = 1;
         cfg.v4Option4 = cfg.v4Option5 = cfg.v4Option6 = 1;
     },
     {"Flybarless", "Tx Cali", "Voltage"},
     {"Step5Page"}},
    {"Model2",
     [](GlobalCfg& cfg) {
         cfg.controllerModel = 2;
         cfg.hasKnobs = cfg.hasGovernor = cfg.hasFailSafeVariant = 0;
     },
     {"Flybarless", "Engine", "Tx Cali", "AutoPilot", "Center Pos."},
     {"Step3Page", "Step5Page"}},
    {"Model3",
     [](GlobalCfg& cfg) {
         cfg.controllerModel = 3;
         cfg.hasGps = cfg.hasTxCalibration = 0;
         cfg.hasVoltage = cfg.hasTxCalibrationV4 = 1;
     },
     {"Mounting", "SwashPlate", "Tx Cali", "Voltage"},
     {"Step4Page"}},
};

class LanguageTour : public Language, public testing::WithParamInterface<Variant> {};

INSTANTIATE_TEST_SUITE_P(, LanguageTour, testing::ValuesIn(kVariants),
                         testing::PrintToStringParamName());

TEST_P(LanguageTour, EveryPageAndStepChangesItsTextsAndNothingElse)
{
    const Variant& variant = GetParam();
    variant.configure(cfg);
    start();
    for (const QString& entry : variant.pages) {
        openPage(entry);
        inspectPage(variant.name + ('_' + shownPageName()));
    }
    for (const QString& step : variant.steps) {
        openWizardStep(step);
        inspectPage(variant.name + ('_' + step));
    }
}

TEST_F(Language, TheFirmwarePageKeepsItsStepsAndVersions)
{
    server().serveFirmware(web::hexImage(500));
    server().serve(web::kReleaseList, {.status = 404});
    start();
    chooseMenuItem("Firmware upgrade");
    waitForPage("FirmwareUpdatePage");
    ASSERT_TRUE(waitUntil([this] { return find("PB_UPGRADE")->isEnabled(); }));
    inspectPage("firmware");
}

TEST_F(Language, TheStatusBarKeepsItsLongestReadings)
{
    start();
    controller.changeStatus([](sim::Status& status) {
        status.failSafe = true;
        status.headingHold = status.governorControl = status.fblOn = false;
        status.gyroGain = 100;
        status.errorCode = 99;
        status.version = {3, 0, 0, 0};
    });
    ASSERT_TRUE(waitUntil([this] {
        controller.send({258});
        settle();
        return !text("LCorrect").isEmpty();
    }));
    inspectPage("status");
}

TEST_F(Language, DialogsFollowTheSwitch)
{
    cfg.hasVoltage = 1;
    server();
    start();
    inspectDialog("KivFormVersionInfo", [this] { chooseMenuItem("Info"); });
    inspectDialog("KivFormErrorCode", [this] { chooseMenuItem("Error Code"); });
    inspectDialog("InternalFunctionDialog", [this] { find<QToolButton>("PB_INTERNAL")->click(); });
    inspectDialog("frmVersion", [this] { chooseMenuItem("Check For Updates..."); });
    for (const char* name : {"KivExportProgressDialog", "KivImportProgressDialog"})
        inspectDialog(name, [name] { static_cast<QDialog*>(topLevel(name))->exec(); });
    openPage("Voltage");
    inspectDialog("VoltageCalibrationDialog", [this] { click("pbCalibration"); });
}

TEST_F(Language, QtsOwnTextsFollowTheSwitch)
{
    const auto samples = [] {
        const QMessageBox box({}, {}, {}, QMessageBox::Yes | QMessageBox::Cancel);
        QLineEdit edit;
        return QStringList{box.button(QMessageBox::Yes)->text(),
                           box.button(QMessageBox::Cancel)->text(),
                           edit.createStandardContextMenu()->actions().back()->text().left(2),
                           QFileDialog().windowTitle()}
            .join('|');
    };
    start();
    switchTo("TB_CHINESE");
    switchTo("TB_CHINESE");
    EXPECT_EQ(samples(), "是(&Y)|取消|全选|打开");
    switchTo("TB_ENGLISH");
    EXPECT_EQ(samples(), "&Yes|Cancel|Se|Open");
}

TEST_F(Language, WriteAllSendsTheSameBytesInEitherLanguage)
{
    const auto writeAll = [this] {
        controller.clearRequests();
        click("DPB_WRITEALL");
        settle();
        std::map<int, sim::Bytes> written;
        for (const int command : controller.commands(kPolls))
            written[command] = controller.lastData(static_cast<sim::Command>(command));
        return written;
    };
    start();
    const auto english = writeAll();
    ASSERT_EQ(english.size(), 10u);
    switchTo("TB_CHINESE");
    EXPECT_EQ(writeAll(), english);
    switchTo("TB_ENGLISH");
    EXPECT_EQ(writeAll(), english);
}

TEST_F(Language, SurvivesARestart)
{
    const auto afterRestart = [this] {
        quit();
        launch();
        screenshot(splash(), "splash_" + text("DPB_READ"));
        const QPixmap skip =
            child(splash(), "pushButton_SKIP")->property("BgNormal").value<QPixmap>();
        const bool chineseSkip =
            skip.toImage() == QPixmap(":/background/Resources/skip_normal_zh.png").toImage();
        return QStringList{text("DPB_READ"), Brenlo::VersionCheckerUnility::mTrNetworkErrorTitle,
                           chineseSkip ? "跳过" : "SKIP"}
            .join('|');
    };
    start();
    switchTo("TB_CHINESE");
    EXPECT_EQ(afterRestart(), "读取|网络错误|跳过");
    waitForPage("SensorMountingPage");
    EXPECT_EQ(englishLeftIn(window()), "");

    switchTo("TB_ENGLISH");
    EXPECT_EQ(afterRestart(), "READ|Network Error|SKIP");
}

} // namespace

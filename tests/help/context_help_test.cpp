#include "tests/help/help_panel.h"
#include "ui/framework/animation_form.h"
#include "ui/help/help_map.h"
#include "ui/help/kiv_app_tolvar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testing::UnorderedElementsAre;

QList<QDomElement> topicsOfTheMap()
{
    static QDomDocument document;
    QFile file(":/png/Resources/Tolvar.xml");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && document.setContent(&file));
    return ElementsFrom(document.documentElement());
}

const StringResource& texts()
{
    return *StringResource::instance();
}

class ContextHelp : public HelpPanelTest {
protected:
    void hover(const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget* widget = find(name);
        // The middle of a group may belong to a control with an entry of its own.
        const bool group = widget->inherits("QGroupBox");
        moveMouse(inViewport(widget, group ? QPoint(10, 6) : widget->rect().center()));
    }

    void moveMouse(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, pageViewport()->mapToGlobal(point), Qt::NoButton,
                         {}, {});
        QApplication::sendEvent(pageViewport(), &move);
    }

    // The help's own timer is as fast as this one.
    static void letItPoll()
    {
        QTimer timer;
        const QSignalSpy ticks(&timer, &QTimer::timeout);
        timer.start(10);
        ASSERT_TRUE(waitUntil([&] { return ticks.size() >= 5; }));
    }

    // Goes over every visible widget that the map lists for the shown page.
    void visitTopics()
    {
        const QString pageName = shownPageName();
        QStringList visited;
        for (const QDomElement& topic : topicsOfTheMap()) {
            for (const QDomElement& control : ControlsOf(topic)) {
                if (control.attribute("parent") != pageName || visited.contains(control.text()))
                    continue;
                visited << control.text();
                visit(topic, control.text());
            }
        }
    }

    void visit(const QDomElement& topic, const QString& name)
    {
        const auto* widget = shownPage()->Widget()->findChild<QWidget*>(name);
        if (!widget)
            absent_ << shownPageName() + '/' + name;
        if (!widget || !widget->isVisible())
            return;
        SCOPED_TRACE(qPrintable(shownPageName() + '/' + name));
        hover(name);
        textBox()->clear();
        ASSERT_TRUE(
            comesToSay(texts().helpText(topic.firstChildElement("context").text().toInt())));
        if (const QString image = topic.firstChildElement("image").text(); !image.isEmpty()) {
            EXPECT_TRUE(comesToShow({texts().picturePath(image)}));
        }
        EXPECT_LE(textBox()->document()->size().height(), textBox()->viewport()->height());
        reached_ << shownPageName() + '/' + topic.attribute("name");
        screenshot(window(), "help_" + text("DPB_READ") + '_' + topic.attribute("name"));
    }

    QStringList unreachedTopics() const
    {
        QSet<QString> listed;
        for (const QDomElement& topic : topicsOfTheMap()) {
            for (const QDomElement& control : ControlsOf(topic))
                listed << control.attribute("parent") + '/' + topic.attribute("name");
        }
        return (listed - reached_).values();
    }

    QStringList absent_;
    QSet<QString> reached_;
};

// The parameter is the language's button.
class HelpTour : public ContextHelp, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(, HelpTour, testing::Values("TB_ENGLISH", "TB_CHINESE"),
                         [](const auto& test) { return test.param; });

TEST_P(HelpTour, EveryTopicIsReachedOnEveryPageThatItLists)
{
    start();
    click(GetParam().c_str());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    visitTopics();
    for (const char* entry : {"Flybarless", "SwashPlate", "Tail Gyro", "Engine", "Tx Cali", "Check",
                              "AutoPilot", "Center Pos.", "Gimbal"}) {
        openPage(entry);
        visitTopics();
    }
    for (const char* step : {"Step2Page", "Step5Page", "Step4Page", "Step6Page", "Step7Page",
                             "Step8Page", "Step9Page"}) {
        openWizardStep(step);
        visitTopics();
    }
    EXPECT_THAT(absent_, UnorderedElementsAre("FlybarlessPage/label_2", "FlybarlessPage/label_3",
                                              "Step5Page/label_2", "Step8Page/groupBox_2"));
    // That step shows the sticks, but not the mode switch.
    EXPECT_THAT(unreachedTopics(), UnorderedElementsAre("Step8Page/remote"));
}

TEST_F(ContextHelp, EveryTopicHasATextAndEveryPictureFitsTheView)
{
    QSet<QString> written;
    QSet<QString> pictures;
    for (const QDomElement& topic : topicsOfTheMap()) {
        written << texts().helpText(topic.firstChildElement("context").text().toInt());
        pictures << topic.firstChildElement("image").text();
        for (const QDomElement& image : ElementsFrom(topic.firstChildElement("images")))
            pictures << image.text();
    }
    written.remove({});
    pictures.remove({});
    EXPECT_EQ(written.size(), 36);
    EXPECT_EQ(pictures.size(), 16);
    for (const QString& name : pictures) {
        const QPixmap picture(texts().picturePath(name));
        EXPECT_TRUE(QRect(0, 0, 221, 166).contains(picture.rect())) << qPrintable(name);
    }
}

TEST_F(ContextHelp, ThePictureIsThatOfTheCheckedButton)
{
    const auto expectPictures = [this](const QStringList& behind,
                                       const QMap<QString, QString>& pictures) {
        for (const auto& [button, picture] : pictures.asKeyValueRange()) {
            click(button);
            settle();
            hover(pictures.firstKey());
            EXPECT_TRUE(comesToShow(behind + QStringList{":/png/Resources/" + picture}))
                << qPrintable(button);
            screenshot(window(), "help_" + button);
        }
    };
    start();
    expectPictures({}, {{"RB_FRONT", "Imu_froward.png"},
                        {"RB_BACK", "Imu_backward.png"},
                        {"RB_LEFT", "Imu_left.png"},
                        {"RB_RIGHT", "Imu_right.png"}});
    openPage("SwashPlate");
    expectPictures({":/png/Resources/swashplate/helibackground.png"},
                   {{"RB_H1", "swashplate/H1.png"},
                    {"RB_H3", "swashplate/H3.png"},
                    {"RB_HR3", "swashplate/HR3.png"},
                    {"RB_H140", "swashplate/H140.png"},
                    {"RB_HE3", "swashplate/HE3.png"},
                    {"RB_H4", "swashplate/H4.png"}});
}

TEST_F(ContextHelp, ThePanelIsLeftAloneWhileNothingChanges)
{
    start();
    const std::pair<const char*, const char*> places[]{
        {"Flybarless", "RB_ON"}, {"SwashPlate", "Slider_Rotation"}, {"Mounting", "DSB_IMUx"}};
    for (const auto& [entry, control] : places) {
        openPage(entry);
        const QSignalSpy drawn(scene(), &QGraphicsScene::changed);
        hover(control);
        ASSERT_TRUE(waitUntil([&] { return !drawn.isEmpty(); }));
        letItPoll();

        const QSignalSpy sceneChanges(scene(), &QGraphicsScene::changed);
        const QSignalSpy textChanges(textBox(), &QTextEdit::textChanged);
        letItPoll();
        moveMouse({1, 1});
        letItPoll();
        EXPECT_EQ(sceneChanges.size() + textChanges.size(), 0) << control;
    }
}

class OtherLanguage : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        if (qstrcmp(context, "StringResource") != 0)
            return {};
        return text[0] == ':' ? ":/png/Resources/fblr.png" : QString("Translated: ") + text;
    }
};

TEST_F(ContextHelp, ALanguageSwitchShowsTheSameTopicAnewWithItsPicture)
{
    start();
    hover("RB_FRONT");
    ASSERT_TRUE(comesToShow({":/png/Resources/Imu_right.png"}));
    OtherLanguage language;
    QCoreApplication::installTranslator(&language);
    EXPECT_TRUE(comesToSay("Translated: Choose the way"));
    EXPECT_TRUE(comesToShow({":/png/Resources/fblr.png"}));
}

TEST_F(ContextHelp, TheTextsNameOnlyWhatTheControllerHas)
{
    EXPECT_TRUE(texts().helpText(17).contains("Manual, GPS Cruise, GPS Atti., Atti. and"));
    cfg.controllerModel = 2;
    start();
    EXPECT_TRUE(texts().helpText(17).contains("Manual, GPS Atti., Atti. and"));
    hover("DSB_IMUx");
    EXPECT_TRUE(comesToSay("GPS normally mounted"));

    controller.changeStatus([](sim::Status& status) { status.gpsVariant = true; });
    EXPECT_TRUE(waitUntil([this] { return !textBox()->toPlainText().contains("GPS"); }));
    EXPECT_TRUE(texts().helpText(17).contains("Manual, Atti. and"));
}

TEST_F(ContextHelp, AMapThatCannotBeReadIsReported)
{
    QTemporaryFile broken;
    ASSERT_TRUE(broken.open());
    broken.write("<tolvar>\n<help></tolvar>");
    broken.close();
    for (const QString& path : {QString(":/absent.xml"), broken.fileName()}) {
        KivAppTolvar help;
        help.SetFile(path);
        help.Start();
    }
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "the configure file can not open..");
    EXPECT_TRUE(messages[1].startsWith("parse error at line 2, column "));
}

} // namespace

#include "tests/support/window/window_rig.h"
#include "ui/framework/kiv_form_menu_button.h"

#include <QGraphicsView>

#include <gmock/gmock.h>

namespace {

struct Step {
    QString form;
    QString caption;
    QString menuEntry;
    std::vector<int> nextWrites;
};

const std::vector<int> kPolls{sim::kPing,           sim::kReadChannels,
                              sim::kReadFblKnob,    sim::kReadServoPlaces,
                              sim::kReadEngineLive, sim::kReadHfKnob};

// The parameter is whether the helicopter has an engine.
class WholeWizard : public WindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        cfg.hasEngine = GetParam();
        start();
    }

    static std::vector<Step> steps()
    {
        std::vector<Step> steps{
            {"Step1Page", "", "", {}},
            {"Step2Page", "WIZARD STEP 1/8", "Mounting", {sim::kWriteMount}},
            {"Step3Page", "WIZARD STEP 2/8", "Tx Cali", {}},
            {"Step5Page", "WIZARD STEP 3/8", "Flybarless", {sim::kWriteFblKnob}},
            {"Step4Page", "WIZARD STEP 4/8", "SwashPlate", {sim::kWriteSwash}},
            {"Step6Page",
             "WIZARD STEP 5/8",
             "Tail Gyro",
             {sim::kWriteTailGyro, sim::kWriteServoType}},
            {"Step7Page", "WIZARD STEP 6/8", "Engine", {sim::kWriteEngine}},
            {"Step8Page", "WIZARD STEP 7/8", "Tx Cali", {}},
            {"Step9Page", "WIZARD STEP 8/8", "Check", {}},
        };
        if (!GetParam())
            std::erase_if(steps, [](const Step& step) { return step.menuEntry == "Engine"; });
        return steps;
    }

    QString caption() const
    {
        for (const auto* label : shownPage()->Widget()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().startsWith("WIZARD STEP"))
                return label->text();
        }
        return {};
    }

    // An entry that has not yet slid into the menu's view is given with a question mark.
    QString highlighted() const
    {
        const QGraphicsScene* menu = find<QGraphicsView>("GV_MENU")->scene();
        QString names;
        for (QGraphicsItem* item : menu->items()) {
            const auto* entry = qobject_cast<KivFormMenuButton*>(item->toGraphicsObject());
            if (!entry || entry->Label_Flag->pixmap().isNull())
                continue;
            const bool inView = menu->sceneRect().contains(entry->geometry().center());
            names += entry->objectName() + (inView ? "" : "?");
        }
        return names;
    }

    void expectAt(const Step& step)
    {
        waitForPage(step.form);
        EXPECT_EQ(caption(), step.caption);
        EXPECT_TRUE(waitUntil([&] { return highlighted() == step.menuEntry; }))
            << qPrintable(step.form + " highlights " + highlighted());
        EXPECT_FALSE(find("GV_MENU")->isEnabled());
    }
};

INSTANTIATE_TEST_SUITE_P(, WholeWizard, testing::Bool(), [](const auto& test) {
    return test.param ? "WithEngine" : "WithoutEngine";
});

TEST_P(WholeWizard, NextWritesEachStepBackUnchangedAndFinishFreesTheWindow)
{
    const sim::Bytes parameters = controller.eeprom();
    openPage("AutoPilot");
    click("DPB_WIZARD");
    for (const Step& step : steps()) {
        expectAt(step);
        expectTidy("wizard_" + step.form);
        controller.clearRequests();
        click(step.form == "Step9Page" ? "PB_FINISH" : "PB_NEXT");
        settle();
        EXPECT_EQ(controller.commands(kPolls), step.nextWrites) << qPrintable(step.form);
    }
    waitForPage("SensorMountingPage");
    EXPECT_EQ(highlighted(), "");
    EXPECT_EQ(controller.eeprom(), parameters);

    // The reset is followed by a read of everything, which locks the side menu while it runs.
    chooseMenuItem("Reset to factory default");
    settle();
    EXPECT_EQ(completed(MISSION_READ_ALL), 3);
    for (const char* control : {"GV_MENU", "GV_PAGE", "DPB_WIZARD", "TB_TOOL"})
        EXPECT_TRUE(find(control)->isEnabled()) << control;

    click("DPB_WIZARD");
    expectAt(steps().front());
}

TEST_P(WholeWizard, BackRetracesTheStepsAndWritesNothing)
{
    openWizardStep("Step9Page");
    controller.clearRequests();
    const std::vector<Step> forwards = steps();
    for (auto step = forwards.rbegin() + 1; step != forwards.rend(); ++step) {
        click("PB_BACK");
        expectAt(*step);
    }
    EXPECT_THAT(controller.commands(kPolls), testing::IsEmpty());
}

} // namespace

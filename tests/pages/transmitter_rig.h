#pragma once

#include "tests/support/window/window_rig.h"

#include <QLabel>

// The window with a pilot at the transmitter.
class TransmitterRig : public WindowRig {
public:
    // The shown page has seen everything that was set on the controller before this call.
    void awaitPolls()
    {
        // A poll goes out only when the one before it has been answered.
        const int polls = controller.count(sim::kReadChannels) + 3;
        ASSERT_TRUE(waitUntil([&] { return controller.count(sim::kReadChannels) >= polls; }));
        settle();
    }

    void moveSwitch(int position)
    {
        controller.setChannel(sim::kModeSwitch, position);
        awaitPolls();
    }

    // The names of the shown page's lit labels, in alphabetical order.
    QString litBands() const
    {
        QStringList names;
        for (const QLabel* label : find("AutoChannel")->window()->findChildren<QLabel*>()) {
            if (label->styleSheet() == "background-color: rgb(0, 85, 255);")
                names << label->objectName();
        }
        names.sort(Qt::CaseInsensitive);
        return names.join(' ');
    }

    void switchLanguage()
    {
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window(), &languageChange);
    }

    std::vector<int> commandsButPolls() const
    {
        return controller.commands({sim::kPing, sim::kReadChannels});
    }

    void expectCalibration()
    {
        controller.clearRequests();
        click("pB_ADJUST");
        settle();
        switchLanguage();
        EXPECT_EQ(text("pB_ADJUST"), "FINISH");
        EXPECT_EQ(commandsButPolls(), std::vector<int>{sim::kStartCalibration});

        controller.clearRequests();
        click("pB_ADJUST");
        settle();
        EXPECT_EQ(text("pB_ADJUST"), "START");
        EXPECT_EQ(commandsButPolls(),
                  (std::vector<int>{sim::kEndCalibration, sim::kReadServoConfig}));
    }

    void expectBarsFollowSticks()
    {
        const struct {
            sim::Channel channel;
            const char* bar;
            int position, shown;
        } sticks[]{
            {sim::kThrottle, "ThroChannel", -1200, -1000}, {sim::kAileron, "AileChannel", 10, 10},
            {sim::kElevator, "ELEVChannel", -220, -220},   {sim::kRudder, "RUDDChannel", 330, 330},
            {sim::kPitch, "PitchChannel", -550, -550},     {sim::kGyro, "GryoChannel", 660, 660},
            {sim::kX1, "X1Channel", -770, -770},           {sim::kX2, "X2Channel", 1001, 1000},
        };
        for (const auto& stick : sticks)
            controller.setChannel(stick.channel, stick.position);
        awaitPolls();
        for (const auto& stick : sticks)
            EXPECT_EQ(value(stick.bar), stick.shown) << stick.bar;
    }
};

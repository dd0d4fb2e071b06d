#include "ui/window/kiv_main_window.h"

using Window = KivMainWindow;

void KivMainWindow::ConnectControls()
{
    const std::pair<QAbstractButton*, void (Window::*)()> buttons[]{
        {DPB_WRITE, &Window::OnWriteCurrentPage},
        {DPB_WRITEALL, &Window::OnWriteAll},
        {DPB_READ, &Window::OnReadCurrentPage},
        {TB_CHINESE, &Window::OnLanguageItemChinese},
        {TB_ENGLISH, &Window::OnLanguageItemEnglish},
        {DPB_WIZARD, &Window::SlotWizard},
        {MinBTN, &Window::showMinimized},
        {Errors, &Window::OnShowErrorCode},
        {TB_TOOL, &Window::OnMenuPopup},
        {DTB_ABOUT, &Window::OnMenuPopup},
        {DTB_QUIB, &Window::OnMenuPopup},
    };
    for (const auto& [button, slot] : buttons)
        connect(button, &QAbstractButton::clicked, this, slot);

    connect(CloseBTN, &QPushButton::clicked, this, &Window::close);
    connect(DPB_MENU_UP, &QPushButton::clicked, &tabMenu_, &KivTabMenu::SlotMenuScrollUp);
    connect(DPB_MENU_DOWN, &QPushButton::clicked, &tabMenu_, &KivTabMenu::SlotMenuScrollDown);
    connect(&errorTimer_, &QTimer::timeout, this, &Window::OnErrorCodeAnimation);
}

// A step has connected its own NEXT already, so it writes its block before the wizard moves on.
void KivMainWindow::ConnectWizard()
{
    const std::pair<const char*, void (KivWizard::*)()> moves[]{
        {"PB_BACK", &KivWizard::SLOTWizardBack},
        {"PB_NEXT", &KivWizard::SLOTWizardNext},
        {"PB_FINISH", &KivWizard::SLOTWizardNext},
    };
    for (const WizardStep& step : WizardSteps()) {
        for (const auto& [name, move] : moves) {
            if (auto* button = step.page->Widget()->findChild<QPushButton*>(name))
                connect(button, &QPushButton::clicked, &wizard_, move);
        }
    }
    // No reply carries the new servo type, and WRITE ALL would put the page's old one back.
    connect(&step6_, &CContentTailGyro::SignalServoTypeChosen, &tailGyroPage_,
            &CContentTailGyro::SetServoType);
    connect(&wizard_, &KivWizard::SignalFinished, this, &Window::LeaveWizard);
}

void KivMainWindow::ConnectViews()
{
    eppromModel_.attach(&eppromView_);
    models_->registerModel(kiv_app::kEppromModel, &eppromModel_);

    using Missions = KivMissionView;
    connect(&missionView_, &Missions::SignalMissionStart, this, &Window::OnMissionStart);
    connect(&missionView_, &Missions::SignalTransMissionComplete, this, &Window::OnMissionComplete);
    connect(&missionView_, &Missions::SignalTransMissionBreak, this, &Window::OnMissionBreak);
    connect(&missionView_, &Missions::SignalTransMissionProgress, this, &Window::OnMissionProgress);
    missionModel_.attach(&missionView_);
    models_->registerModel(kiv_app::kMissionModel, &missionModel_);

    ConnectRealtimeView();
    realtimeModel_.attach(&realtimeView_);
    models_->registerModel(kiv_app::kRealtimeModel, &realtimeModel_);
}

// The receivers of one signal run in the order of these lines.
void KivMainWindow::ConnectRealtimeView()
{
    using Live = KivRealtimeView;
    const auto feed = [this](auto signal, auto* receiver, auto slot) {
        connect(&realtimeView_, signal, receiver, slot);
    };
    feed(&Live::SignalTransChannel, &txPage_, &KivFormTxCalibration::OnChannelUpdate);
    feed(&Live::SignalTransChannel, &receiverPage_,
         qOverload<kiv_app::RealtimeModel*>(&KivFormTxCalibrationV4::OnUpdate));
    feed(&Live::SignalTransChannel, &step3_, &KivFormStep3::OnChannelUpdate);
    feed(&Live::SignalTransChannel, &step8_, &KivFormStep8::OnChannelUpdate);
    feed(&Live::SignalStickPos, &centerSetPage_, &CContentCenterSet::OnUpdate);
    feed(&Live::SignalTransFBLKnob, &flybarlessPage_, &CContentFlybarless::OnUpdate);
    feed(&Live::SignalTransFBLKnob, &step5_, &CContentFlybarless::OnUpdate);
    feed(&Live::SignalEngineMAG, &enginePage_, &CContentEngine::OnUpdate);
    feed(&Live::SignalEngineMAG, &step7_, &CContentEngine::OnUpdate);
    feed(&Live::SignalServoPlace, &swashplatePage_, &CContentSwashplate::OnUpdatePlace);
    feed(&Live::SignalServoPlace, &step4_, &CContentSwashplate::OnUpdatePlace);
    for (auto* check : std::initializer_list<CContentSystemCheck*>{&checkPage_, &step9_}) {
        feed(&Live::SignalCurrentVoltage, check, &CContentSystemCheck::OnUpdate);
        feed(&Live::SignalIMUFinished, check, &CContentSystemCheck::OnIMUViewUpdate);
        feed(&Live::SignalFeedback, check, &CContentSystemCheck::OnFeedback);
        feed(&Live::SignalStatus, check, &CContentSystemCheck::OnStatus);
    }
    feed(&Live::SignalStatus, this, &Window::OnStatus);
    feed(&Live::SignalDeviceActivated, this, &Window::OnDeviceActivated);
    feed(&Live::SignalHighFreq, &autoPilotPage_, &KivFormAutoPilot::OnUpdate);
    feed(&Live::SignalTransChannel, &autoPilotPage_, &KivFormAutoPilot::OnChannelUpdate);
    feed(&Live::SignalCurrentVoltage, &voltagePage_,
         qOverload<kiv_app::RealtimeModel*>(&KivFormVoltage::OnUpdate));
}

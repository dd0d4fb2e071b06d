#pragma once

#include "app/realtime_model.h"
#include "app/records/channel_block.h"
#include "app/requester.h"
#include "wizard/forms/ui_check.h"

#include <QPointer>
#include <QTimer>

// Runs the guided system check on one form: the outputs of four axes, the IMU and the battery.
class KivSystemCheckHandle : public QObject {
    Q_OBJECT

public:
    KivSystemCheckHandle(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins);

    // The paths of the axis pictures are translated in `pictureContext`.
    void Initialize(Ui_Check* form, const char* pictureContext);
    void retranslate();
    // Off screen the handle leaves the choice of what to poll to the page that is shown.
    void SetOnScreen(bool onScreen) { onScreen_ = onScreen; }

    void ResetCheck();
    void RestoreAxisImages();
    // Clears the result, and stops a test that is still under way.
    void DiscardVoltageTest();
    // The controller has accepted a battery test. Only the handle that asked for it reacts.
    void StartVoltageTimers();

    void UpdateVoltage(const kiv_app::RealtimeModel* model);
    void UpdateIMUView(const kiv_app::RealtimeModel* model);
    void UpdateFeedback(const kiv_app::RealtimeModel* model);
    void UpdateStatus(const kiv_app::RealtimeModel* model);
    void UpdateReverseButtons(Bytes channelBlock);

public slots:
    void SlotOutputCheck();
    void SlotRecheck();
    void SlotReverse(bool bChecked);
    void SlotIMUCheck(bool bChecked);
    void handleVoltageCheck();
    void stopVoltageCheck();
    void handleTimeout();
    void PrintTimeInButton();

private:
    static constexpr int kAxisCount = 4;
    static constexpr int kNoAxis = -1;
    static constexpr int kTestSeconds = 20;

    enum class State { Start, Disabled, AxisMoving, AxisDone, LastAxisDone, Imu, Battery };
    enum class Result { None, Passed, Failed };

    struct Axis {
        QLabel* label;
        const char* normalPicture;
        const char* focusPicture;
        QPushButton* recheck;
        KivPushButton* reverse;
        bool highlighted = false;
    };

    void Enter(State state, int offeredAxis = kNoAxis);
    void ShowState();
    void DisableCheck() { Enter(State::Disabled); }
    void ShowVoltageTestRunning() { Enter(State::Battery); }
    void ShowIMUCheckRunning() { Enter(State::Imu); }
    void ShowResult(Result result);
    void Highlight(Axis& axis, bool highlighted);
    void RestoreAxisImage();

    void StartStep(MissionCode mission);
    void RequestServoConfig();
    void InterruptCheck();
    bool VoltageTestUnderWay() const;
    bool SendVoltageStop();
    void EndVoltageTest(Result result);

    // Shared by all handles, since they all speak of the one controller.
    static inline bool feedbackArmed_ = true;
    static inline QPointer<KivSystemCheckHandle> awaitingVoltageStart_;

    Requester link_;
    Ui_Check* form_ = nullptr;
    const char* pictureContext_ = nullptr;
    // In the order of the steps.
    std::array<Axis, kAxisCount> axes_{};
    State state_ = State::Start;
    // 0 before the output check, then the number of the axis being checked.
    int step_ = 0;
    bool ready_ = false;
    bool blocked_ = false;
    bool onScreen_ = false;

    QTimer timeoutTimer_{this};
    QTimer countdownTimer_{this};
    int countdown_ = kTestSeconds;
    bool voltageRead_ = false;
    Result result_ = Result::None;
};

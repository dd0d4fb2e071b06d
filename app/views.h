#pragma once

#include "app/device_model.h"
#include "app/epprom_model.h"
#include "app/mission_model.h"
#include "app/realtime_model.h"

#include <QObject>

// Each view turns the changes of one model into typed signals. They carry the live model, so a slot
// that opens a dialog must first take what it needs from it.

class KivDeviceView : public QObject, public kiv_app::View {
    Q_OBJECT

public:
    using QObject::QObject;
    void update(kiv_app::Model* model) override;

signals:
    // Once per process.
    void FirstConn();
    void UM_NOTIFY(kiv_app::DeviceModel* deviceModel);
};

class KivEppromView : public QObject, public kiv_app::View {
    Q_OBJECT

public:
    using QObject::QObject;
    void update(kiv_app::Model* model) override;

signals:
    void UM_NOTIFY(kiv_app::EppromModel* model);
};

class KivMissionView : public QObject, public kiv_app::View {
    Q_OBJECT

public:
    using QObject::QObject;
    void update(kiv_app::Model* model) override;

signals:
    void SignalTransMissionComplete(kiv_app::MissionModel* model);
    void SignalTransMissionBreak(kiv_app::MissionModel* model);
    void SignalTransMissionProgress(kiv_app::MissionModel* model);
    void SignalMissionStart(kiv_app::MissionModel* model);
};

class KivRealtimeView : public QObject, public kiv_app::View {
    Q_OBJECT

public:
    using QObject::QObject;
    void update(kiv_app::Model* model) override;

signals:
    void SignalTransChannel(kiv_app::RealtimeModel* realtimeModel);
    void SignalTransFBLKnob(kiv_app::RealtimeModel* realtimeModel);
    void SignalStickPos(kiv_app::RealtimeModel* realtimeModel);
    void SignalEngineMAG(kiv_app::RealtimeModel* model);
    void SignalServoPlace(kiv_app::RealtimeModel* model);
    void SignalHighFreq(kiv_app::RealtimeModel* model);
    void SignalCurrentVoltage(kiv_app::RealtimeModel* model);
    void SignalStatus(kiv_app::RealtimeModel* model);
    void SignalIMUFinished(kiv_app::RealtimeModel* model);
    void SignalFeedback(kiv_app::RealtimeModel* model);
    void SignalDeviceActivated(kiv_app::RealtimeModel* model);
};

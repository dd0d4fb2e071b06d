#include "app/views.h"

#include <utility>

using namespace kiv_app;

namespace {

template <typename View, typename Table, typename Key, typename Model>
void emitFromTable(View* view, const Table& table, Key key, Model* model)
{
    for (const auto& [rowKey, signal] : table) {
        if (rowKey == key)
            (view->*signal)(model);
    }
}

} // namespace

void KivDeviceView::update(Model* model)
{
    static bool everOnline = false;
    auto* device = dynamic_cast<DeviceModel*>(model);
    if (!device)
        return;
    if (device->online && !std::exchange(everOnline, true))
        emit FirstConn();
    emit UM_NOTIFY(device);
}

void KivEppromView::update(Model* model)
{
    if (auto* epprom = dynamic_cast<EppromModel*>(model))
        emit UM_NOTIFY(epprom);
}

void KivMissionView::update(Model* model)
{
    static constexpr std::pair<MissionState, void (KivMissionView::*)(MissionModel*)> kSignals[]{
        {MissionState::Start, &KivMissionView::SignalMissionStart},
        {MissionState::Complete, &KivMissionView::SignalTransMissionComplete},
        {MissionState::Break, &KivMissionView::SignalTransMissionBreak},
        {MissionState::Progress, &KivMissionView::SignalTransMissionProgress},
    };
    if (auto* mission = dynamic_cast<MissionModel*>(model))
        emitFromTable(this, kSignals, mission->state, mission);
}

void KivRealtimeView::update(Model* model)
{
    static constexpr std::pair<RealtimeKind, void (KivRealtimeView::*)(RealtimeModel*)> kSignals[]{
        {RealtimeKind::Channel, &KivRealtimeView::SignalTransChannel},
        {RealtimeKind::FblKnob, &KivRealtimeView::SignalTransFBLKnob},
        {RealtimeKind::StickPos, &KivRealtimeView::SignalStickPos},
        {RealtimeKind::EngineMag, &KivRealtimeView::SignalEngineMAG},
        {RealtimeKind::ServoPlace, &KivRealtimeView::SignalServoPlace},
        {RealtimeKind::HighFreq, &KivRealtimeView::SignalHighFreq},
        {RealtimeKind::CurrentVoltage, &KivRealtimeView::SignalCurrentVoltage},
        {RealtimeKind::Status, &KivRealtimeView::SignalStatus},
        {RealtimeKind::ImuFinished, &KivRealtimeView::SignalIMUFinished},
        {RealtimeKind::Feedback, &KivRealtimeView::SignalFeedback},
        {RealtimeKind::DeviceActivated, &KivRealtimeView::SignalDeviceActivated},
    };
    if (auto* realtime = dynamic_cast<RealtimeModel*>(model))
        emitFromTable(this, kSignals, realtime->kind, realtime);
}

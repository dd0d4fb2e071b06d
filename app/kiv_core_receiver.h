#pragma once

#include "app/mission_model.h"
#include "app/realtime_model.h"
#include "common/byte_io.h"
#include "common/singleton.h"

#include <QObject>

#include <condition_variable>
#include <mutex>

// Takes core's events on whatever thread they come, and applies them to the models on the GUI
// thread, in their order of arrival.
class KivCoreReceiver : public QObject, public singleton<KivCoreReceiver> {
    Q_OBJECT

public:
    explicit KivCoreReceiver(QObject* parent = nullptr) : QObject(parent) {}
    explicit KivCoreReceiver(const kiv_app::ModelRegistry* models) : models_(models) {}

    // The CoreCallback. A progress report returns only when the GUI has handled it, so that a
    // transaction never runs ahead of what the user sees.
    static int onCoreEvent(int message, std::intptr_t wparam, std::intptr_t lparam);

    // Lets a waiting progress report go, and drops every event from here on.
    void shutDown();

private:
    struct Event {
        int message;
        std::intptr_t wparam, lparam;
        std::vector<std::uint8_t> frame;
    };

    void enqueue(Event event);
    void deliver(const Event& event);
    void apply(const Event& event);
    void applyFrame(int type, Bytes frame);
    void markOnline();
    void report(kiv_app::RealtimeKind kind);
    void decodeStatusHeader(Bytes frame);
    void setMissionState(int missionCode, std::intptr_t lparam, kiv_app::MissionState state);
    void setMissionProgress(int missionCode, std::intptr_t lparam);

    template <typename Wanted>
    void notify();

    const kiv_app::ModelRegistry* models_ = nullptr;
    // Since the last outcome or heartbeat, a reply has come without its block.
    bool blockMissed_ = false;

    std::mutex mutex_;
    std::condition_variable progressHandled_;
    int progressPending_ = 0;
    // Written by the GUI thread only, under the lock.
    bool shutDown_ = false;
};

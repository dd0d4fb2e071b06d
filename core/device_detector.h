#pragma once

#include "core/abstract_detector.h"

namespace kiv_core {

// Runs detection passes on a thread of its own, never two at once.
class DeviceDetector final : public AbstractDetector, public kiv_common::AbstractThread {
public:
    using AbstractDetector::AbstractDetector;
    ~DeviceDetector() override { Join(); }

    // Asks for a pass. During one it does not wait, but has another follow.
    bool Start() override;

private:
    void Loop() override;
    bool TakeRequest();

    std::mutex requestMutex_;
    bool requested_ = false;
    bool active_ = false;
};

} // namespace kiv_core

#include "core/device_detector.h"

#include "core/data_receiver.h"

#include <utility>

namespace kiv_core {

bool DeviceDetector::Start()
{
    const std::lock_guard lock(requestMutex_);
    requested_ = true;
    if (!active_ || !IsRunning())
        active_ = AbstractThread::Start();
    return active_;
}

void DeviceDetector::Loop()
{
    while (TakeRequest())
        Detect(DataReceiver::OnData);
}

bool DeviceDetector::TakeRequest()
{
    const std::lock_guard lock(requestMutex_);
    active_ = std::exchange(requested_, false);
    return active_;
}

} // namespace kiv_core

#include "tests/core/host.h"

#include <algorithm>

namespace {

Host* currentHost = nullptr;

} // namespace

Host::Host()
{
    currentHost = this;
    log_.addPrinter(this);
    plugins_.load(true, 0x4503, nullptr);
    CoreSetupLog(&log_);
    EXPECT_EQ(CoreSetup(callback, kProductId, &plugins_), 1);
    CoreSetRequestClass(BOOTPING);
}

void Host::TearDown()
{
    CoreRelease();
    CoreSetupLog(nullptr);
    plugins_.releaseAll();
}

void Host::connect()
{
    controller_.plug();
    ASSERT_TRUE(await(COREMSG_HEARTBEAT_OK));
}

CommandRecord Host::prebuilt(int cmdClass, std::uint32_t timeoutMs) const
{
    CommandRecord record;
    EXPECT_TRUE(plugins_.acquireCommand(&record, kProductId, cmdClass, false));
    record.timeoutMs = timeoutMs;
    record.intervalMs = 1;
    return record;
}

CommandRecord Host::built(int cmdClass, std::uint8_t mark) const
{
    CommandRecord record;
    EXPECT_TRUE(plugins_.acquireCommand(&record, kProductId, cmdClass, true));
    record.timeoutMs = kForeverMs;
    record.frame[30] = mark;
    plugins_.encrypt(kProductId, &record);
    return record;
}

void Host::send(int code, const CommandRecord& record)
{
    EXPECT_EQ(CoreAloneMission(code, &record), 1);
}

void Host::transact(int code, const std::vector<CommandRecord>& records)
{
    EXPECT_EQ(CoreBeginMission(code), 1);
    for (const CommandRecord& record : records)
        EXPECT_EQ(CoreAddMissionCommand(&record), 1);
    EXPECT_EQ(CoreEndMission(), 1);
}

bool Host::await(int message, int atLeast)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return count(message) >= atLeast; });
}

bool Host::awaitLog(const std::wstring& text, int atLeast)
{
    const auto hasText = [&](const std::wstring& line) { return line.find(text) != line.npos; };
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience,
                             [&] { return std::ranges::count_if(lines_, hasText) >= atLeast; });
}

int Host::count(int message) const
{
    const std::lock_guard lock(mutex_);
    return static_cast<int>(std::ranges::count(reports_, message, &Report::message));
}

std::vector<Report> Host::reports() const
{
    const std::lock_guard lock(mutex_);
    return reports_;
}

std::vector<Report> Host::missionReports() const
{
    auto all = reports();
    std::erase_if(all, [](const Report& report) {
        return report.message < COREMSG_MISSION_DONE || report.message > COREMSG_MISSION_PROGRESS;
    });
    return all;
}

std::vector<sim::Bytes> Host::frames(int type) const
{
    const std::lock_guard lock(mutex_);
    return frames_.contains(type) ? frames_.at(type) : std::vector<sim::Bytes>{};
}

std::vector<std::wstring> Host::logLines() const
{
    const std::lock_guard lock(mutex_);
    return lines_;
}

void Host::onReport(std::function<void(const Report&)> hook)
{
    const std::lock_guard lock(mutex_);
    hook_ = std::move(hook);
}

int Host::callback(int message, std::intptr_t wparam, std::intptr_t lparam)
{
    Host& host = *currentHost;
    const Report report{message, wparam, lparam};
    std::unique_lock lock(host.mutex_);
    host.reports_.push_back(report);
    if (message < COREMSG_HEARTBEAT_OK || message == kUnknownFrameType) {
        const auto* frame = reinterpret_cast<const std::uint8_t*>(wparam);
        host.frames_[message].emplace_back(frame, frame + lparam);
    }
    host.changed_.notify_all();
    const auto hook = host.hook_;
    lock.unlock();
    if (hook)
        hook(report);
    return 0;
}

void Host::print(int level, const std::wstring&, const std::wstring& text)
{
    const std::lock_guard lock(mutex_);
    lines_.push_back(std::to_wstring(level) + L" " + text);
    changed_.notify_all();
}

#pragma once

#include "common/core_api.h"
#include "common/log.h"
#include "common/plugin_registry.h"
#include "platform/event.h"
#include "tests/support/simulator/controller.h"

#include <gmock/gmock.h>

// Only ever waited out when a test fails.
constexpr std::chrono::seconds kPatience{30};
// As a time-out or a pause: longer than a test is patient.
constexpr std::uint16_t kForeverMs = 60000;

// One call of the callback.
struct Report {
    int message;
    std::intptr_t wparam = 0;
    std::intptr_t lparam = 0;

    bool operator==(const Report&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Report& report)
    {
        return out << report.message << '/' << report.wparam << "/0x" << std::hex << report.lparam
                   << std::dec;
    }
};

// Plays the program: sets core up with the real plug-in and serial library, and keeps what it says.
class Host : public testing::Test, public kiv_log::Printer {
protected:
    Host();
    void TearDown() override;

    // Plugs the controller in and waits for its first heartbeat.
    void connect();

    CommandRecord prebuilt(int cmdClass, std::uint32_t timeoutMs = kForeverMs) const;
    // An owned, sealed frame whose first data byte is the mark.
    CommandRecord built(int cmdClass, std::uint8_t mark) const;
    static void send(int code, const CommandRecord& record);
    static void transact(int code, const std::vector<CommandRecord>& records);

    // Each is false when the patience runs out.
    bool await(int message, int atLeast = 1);
    bool awaitLog(const std::wstring& text, int atLeast = 1);

    int count(int message) const;
    std::vector<Report> reports() const;
    std::vector<Report> missionReports() const;
    std::vector<sim::Bytes> frames(int type) const;
    // Each line as its level, a blank and its text.
    std::vector<std::wstring> logLines() const;
    // Runs inside the callback, after the report has been recorded.
    void onReport(std::function<void(const Report&)> hook);

    sim::Controller controller_;
    kiv_module::PluginRegistry plugins_;

private:
    static int callback(int message, std::intptr_t wparam, std::intptr_t lparam);
    void print(int level, const std::wstring& prefix, const std::wstring& text) override;

    kiv_log::Log log_;
    mutable std::recursive_mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Report> reports_;
    std::map<int, std::vector<sim::Bytes>> frames_;
    std::vector<std::wstring> lines_;
    std::function<void(const Report&)> hook_;
};

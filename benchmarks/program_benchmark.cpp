// What a pilot waits for and what the program costs, measured on its own process.

#include "benchmarks/latencies.h"
#include "tests/support/executable/executable_rig.h"
#include "tests/support/qt/offscreen_application.h"

#include <ctime>
#include <random>

using namespace std::chrono_literals;

namespace {

// Leaves a page the time to fade in, and the help the time to appear.
constexpr auto kSettling = 1500ms;

struct Bench : ExecutableRig {
    // About what a full-speed USB device takes to answer.
    Bench() { controller.setLatency(1ms); }

    sim::Clock::time_point arrivalOf(sim::Command command) const
    {
        if (!controller.waitFor(command))
            throw std::runtime_error("the controller heard nothing");
        return controller.requests(command).front().received;
    }

    // Of all its threads. The X server's work is not counted.
    Seconds processorTime() const
    {
        clockid_t clock = 0;
        timespec time{};
        if (clock_getcpuclockid(static_cast<pid_t>(program->processId()), &clock) != 0 ||
            clock_gettime(clock, &time) != 0)
            throw std::runtime_error("the program has ended");
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    void measureProcessor(benchmark::State& state, sim::Command poll)
    {
        std::this_thread::sleep_for(kSettling);
        controller.clearRequests();
        const Seconds before = processorTime();
        for ([[maybe_unused]] auto _ : state)
            std::this_thread::sleep_for(1s);
        constexpr auto kPerSecond = benchmark::Counter::kAvgIterations;
        state.counters["cpu_percent"] = {100 * (processorTime() - before).count(), kPerSecond};
        state.counters["polls_per_s"] = {static_cast<double>(controller.count(poll)), kPerSecond};
    }
};

void startToEverythingRead(benchmark::State& state)
{
    Bench bench;
    Latencies latencies;
    for ([[maybe_unused]] auto _ : state) {
        bench.controller.clearRequests();
        const auto start = sim::Clock::now();
        const auto program = bench.launch();
        latencies.add(state, bench.arrivalOf(ExecutableRig::kLastRead) - start);
        bench.display.askToClose(bench.waitForWindow(*program, "SPLASH"));
        bench.display.askToClose(bench.waitForWindow(*program, "NORMAL"));
        program->waitForExitCode();
    }
    latencies.report(state);
    state.SetLabel("target: 1000 ms or less");
}
BENCHMARK(startToEverythingRead)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// From handing the key to the X server until the simulator has read the whole frame. The pauses
// are random, so that some keys meet a heartbeat.
void returnToWire(benchmark::State& state)
{
    Bench bench;
    bench.start();
    bench.click("DSB_GPSx");
    std::mt19937 random;
    Latencies latencies;
    for ([[maybe_unused]] auto _ : state) {
        std::this_thread::sleep_for(60ms + random() % 40 * 1ms);
        bench.controller.clearRequests();
        const auto start = sim::Clock::now();
        bench.display.sendKey(bench.window, "Return");
        latencies.add(state, bench.arrivalOf(sim::kWriteMount) - start);
    }
    latencies.report(state);
    state.SetLabel("target: p99_ms 10 or less");
}
BENCHMARK(returnToWire)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

void idleOverAControl(benchmark::State& state)
{
    Bench bench;
    bench.start();
    bench.display.moveTo(bench.placeOf("DSB_GPSx"));
    bench.measureProcessor(state, sim::kPing);
    state.SetLabel("target: cpu_percent 2 or less");
}
BENCHMARK(idleOverAControl)->Iterations(10)->Unit(benchmark::kSecond);

// With all sticks moving, so that every poll has something to draw.
void stickMonitor(benchmark::State& state)
{
    Bench bench;
    bench.start();
    bench.controller.moveSticks();
    bench.click("Tx Cali");
    bench.measureProcessor(state, sim::kReadChannels);
    state.SetLabel("target: cpu_percent 10 or less");
}
BENCHMARK(stickMonitor)->Iterations(10)->Unit(benchmark::kSecond);

// The resident peak, shared libraries included, after a walk through the pages.
void peakMemory(benchmark::State& state)
{
    Bench bench;
    bench.start();
    for ([[maybe_unused]] auto _ : state) {
        for (const char* entry : ExecutableRig::kMenuEntries) {
            bench.click(entry);
            std::this_thread::sleep_for(kSettling);
        }
    }
    const QString status = bench.program->procFile("status");
    state.counters["peak_MiB"] = status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
    state.SetLabel("target: peak_MiB 130 or less");
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const OffscreenApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

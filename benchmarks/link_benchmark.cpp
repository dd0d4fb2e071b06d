// How long a command takes to reach the wire, and what core adds to a long transfer.

#include "benchmarks/latencies.h"
#include "common/core_api.h"
#include "common/plugin_registry.h"
#include "platform/event.h"
#include "tests/support/simulator/controller.h"

#include <unistd.h>

namespace {

constexpr int kBlocks = 1000;

platform::Event heartbeat;
platform::Event outcome;

int onCoreEvent(int message, std::intptr_t, std::intptr_t)
{
    if (message == COREMSG_HEARTBEAT_OK)
        heartbeat.set();
    else if (message == COREMSG_MISSION_DONE)
        outcome.set();
    else if (message == COREMSG_MISSION_FAILED)
        std::abort();
    return 0;
}

void await(platform::Event& event)
{
    event.wait();
    event.reset();
}

struct Bench {
    Bench()
    {
        plugins.load(true, 0x4503, nullptr);
        controller.plug();
    }

    ~Bench()
    {
        CoreRelease();
        plugins.releaseAll();
    }

    void connect()
    {
        heartbeat.reset();
        CoreSetup(onCoreEvent, kProductId, &plugins);
        CoreSetRequestClass(BOOTPING);
        CoreDetectDevice();
        await(heartbeat);
    }

    CommandRecord sealed(int cmdClass) const
    {
        CommandRecord record;
        plugins.acquireCommand(&record, kProductId, cmdClass, true);
        plugins.encrypt(kProductId, &record);
        return record;
    }

    sim::Controller controller;
    kiv_module::PluginRegistry plugins;
};

// Each command comes during the heartbeat's pause. The clock stops when the simulator has read the
// whole frame, which is later than its first byte.
void commandToWire(benchmark::State& state)
{
    Bench bench;
    bench.connect();
    Latencies latencies;
    for ([[maybe_unused]] auto _ : state) {
        const CommandRecord record = bench.sealed(CMDCLASS_MOUNT);
        bench.controller.clearRequests();
        const auto start = sim::Clock::now();
        CoreAloneMission(1, &record);
        await(outcome);
        latencies.add(state, bench.controller.requests(sim::kWriteMount).at(0).received - start);
        await(heartbeat);
    }
    latencies.report(state);
    state.SetLabel("target: p99_ms 5 or less");
}
BENCHMARK(commandToWire)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

Seconds bareLoop(Bench& bench)
{
    const CommandRecord block = bench.sealed(CMDCLASS_FIRMWARE_BLOCK);
    const int port = sim::openRaw(bench.controller.portPath());
    const auto start = sim::Clock::now();
    for (int i = 0; i < kBlocks; ++i) {
        if (write(port, block.frame, block.frameLength) != block.frameLength)
            std::abort();
        sim::Bytes reply(256);
        for (int got = 0; got < 6 || got < 4 + sim::valueAt<std::uint16_t>(reply, 4);)
            got += static_cast<int>(read(port, &reply[got], reply.size() - got));
    }
    const Seconds time = sim::Clock::now() - start;
    close(port);
    freeOwnedFrame(block);
    return time;
}

Seconds transaction(Bench& bench)
{
    bench.connect();
    CoreBeginMission(1);
    for (int i = 0; i < kBlocks; ++i) {
        const CommandRecord block = bench.sealed(CMDCLASS_FIRMWARE_BLOCK);
        CoreAddMissionCommand(&block);
    }
    const auto start = sim::Clock::now();
    CoreEndMission();
    await(outcome);
    const Seconds time = sim::Clock::now() - start;
    CoreRelease();
    return time;
}

// The two take turns on one pty, so that both meet the same load.
void thousandBlocks(benchmark::State& state)
{
    Bench bench;
    bench.controller.stopLogging();
    bench.controller.setInLoader(true);
    bench.controller.setLatency(std::chrono::milliseconds(1));
    Seconds bare{};
    Seconds throughCore{};
    for ([[maybe_unused]] auto _ : state) {
        bare += bareLoop(bench);
        const Seconds time = transaction(bench);
        throughCore += time;
        state.SetIterationTime(time.count());
    }
    state.counters["bare_ms"] = {Milliseconds(bare).count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = throughCore / bare;
    state.SetLabel("target: ratio 1.25 or less");
}
BENCHMARK(thousandBlocks)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

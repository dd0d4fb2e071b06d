#include "tests/support/qt/offscreen_application.h"
#include "tests/support/window/window_rig.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

// The share of one core that the transmitter page takes, with the sticks at rest and with all of
// them moving. It counts every thread of the process, the simulated controller's too.
void transmitterPage(benchmark::State& state)
{
    WindowRig rig;
    rig.start();
    rig.openPage("Tx Cali");
    if (state.range(0) != 0)
        rig.controller.moveSticks();
    rig.controller.clearRequests();

    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(1), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    constexpr auto kPerSecond = benchmark::Counter::kAvgIterations;
    state.counters["cpu_percent"] = {100 * cpuSeconds, kPerSecond};
    state.counters["polls_per_s"] = {static_cast<double>(rig.controller.count(sim::kReadChannels)),
                                     kPerSecond};
}
BENCHMARK(transmitterPage)
    ->ArgName("moving")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const OffscreenApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

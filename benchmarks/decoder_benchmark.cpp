#include "common/plugin_api.h"
#include "tests/protocol/streams.h"

#include <benchmark/benchmark.h>

#include <array>
#include <ctime>
#include <random>

using namespace streams;

namespace {

// What one read of the serial port brings at most.
constexpr std::size_t kPieceSize = 512;
constexpr std::size_t kFrameCount = 10000;

Stream randomBytes(std::size_t size)
{
    static std::mt19937 random;
    Stream bytes(size);
    std::generate(bytes.begin(), bytes.end(), std::ref(random));
    return bytes;
}

Stream falseHeaders(std::size_t size)
{
    return join(Frames(size / lead(1024).size(), lead(1024)));
}

// Frames of 35 to 173 bytes, the range of the controller's replies.
Stream traffic()
{
    Frames frames;
    for (const std::uint8_t dice : randomBytes(kFrameCount)) {
        const std::size_t total = 35 + dice * (173 - 35) / 255;
        frames.push_back(reply(total, 541, randomBytes(total - 17)));
    }
    return join(frames);
}

std::size_t decode(Bytes stream)
{
    std::size_t count = 0;
    int productId = 0;
    DecodedFrames frames;
    ByteReader input(stream);
    for (Bytes piece; !(piece = input.bytes(kPieceSize)).empty(); frames.clear()) {
        AnalyzeRawData(piece.data(), static_cast<int>(piece.size()), &productId, &frames);
        count += frames.size();
        for (const DecodedFrame& frame : frames)
            delete[] frame.frame;
    }
    return count;
}

unsigned bareCrc(Bytes stream)
{
    static const auto table = [] {
        std::array<std::uint16_t, 256> entries{};
        for (std::uint16_t i = 0; i < 256; ++i)
            entries[i] = crcOf(Stream{0}, i);
        return entries;
    }();
    unsigned crc = kSeed;
    for (const std::uint8_t byte : stream)
        crc = table[(crc ^ byte) & 0xFF] ^ crc >> 8;
    return crc;
}

// The two take turns, so that a busy machine slows both alike.
void againstBareCrc(benchmark::State& state)
{
    const Stream stream = traffic();
    double crcTime = 0;
    double decoderTime = 0;
    while (state.KeepRunning()) {
        const std::clock_t start = std::clock();
        benchmark::DoNotOptimize(bareCrc(stream));
        const std::clock_t middle = std::clock();
        if (decode(stream) != kFrameCount)
            state.SkipWithError("The decoder lost frames");
        crcTime += static_cast<double>(middle - start);
        decoderTime += static_cast<double>(std::clock() - middle);
    }
    const auto bytes = static_cast<double>(state.iterations() * stream.size());
    state.counters["decoder_bytes_per_second"] = bytes * CLOCKS_PER_SEC / decoderTime;
    state.counters["speed_against_crc"] = crcTime / decoderTime;
    state.SetLabel("target: speed_against_crc 0.7 or more");
}

// Small random inputs would flatter it: the processor learns them.
void garbage(benchmark::State& state, Stream (*make)(std::size_t))
{
    const Stream stream = make(state.range());
    while (state.KeepRunning())
        benchmark::DoNotOptimize(decode(stream));
    state.SetBytesProcessed(state.iterations() * state.range());
    state.SetComplexityN(state.range());
    state.SetLabel("target: BigO is N");
}

BENCHMARK(againstBareCrc)->MinTime(2);
BENCHMARK_CAPTURE(garbage, random, randomBytes)->Range(1 << 21, 1 << 27)->Complexity();
BENCHMARK_CAPTURE(garbage, false_headers, falseHeaders)->Range(1 << 12, 1 << 21)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    PluginInitial(1, kSeed, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PluginRelease();
}

#include "common/plugin_api.h"
#include "tests/fuzz/require.h"
#include "tests/protocol/streams.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace streams;

namespace {

Stream anyBytes(FuzzedDataProvider& input)
{
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>());
}

// Chance hardly ever hits a CRC, so the input is read as a recipe of frames and damage.
Stream compose(FuzzedDataProvider& input, Frames& intact)
{
    Frames parts;
    while (input.remaining_bytes() > 0 && parts.size() < 32) {
        parts.push_back(anyBytes(input));
        const auto total = input.ConsumeIntegralInRange<std::size_t>(17, 1024);
        Stream frame = reply(total, input.ConsumeIntegral<std::uint16_t>(), anyBytes(input));
        if (input.ConsumeBool())
            intact.push_back(frame);
        else
            frame.resize(input.ConsumeIntegralInRange<std::size_t>(0, total - 1));
        parts.push_back(frame);
    }
    // A short last frame waits for further bytes.
    parts.emplace_back(35);
    return join(parts);
}

Frames decode(const Stream& stream, std::size_t pieceSize, bool crcOn)
{
    PluginInitial(crcOn, kSeed, nullptr);
    Frames frames = decodeInPieces(stream, pieceSize, AnalyzeRawData);
    PluginRelease();
    return frames;
}

bool holdsInOrder(const Frames& found, const Frames& wanted)
{
    auto next = wanted.begin();
    for (const Stream& frame : found) {
        if (next != wanted.end() && frame == *next)
            ++next;
    }
    return next == wanted.end();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool crcOn = input.ConsumeBool();
    const auto pieceSize = input.ConsumeIntegralInRange<std::size_t>(1, 1100);
    Frames intact;
    const Stream stream = compose(input, intact);

    const Frames found = decode(stream, pieceSize, crcOn);
    require(found == decode(stream, stream.size(), crcOn), "the cuts make no difference");
    if (crcOn) {
        require(holdsInOrder(found, intact), "every intact frame is reported, in order");
        for (const Stream& frame : found)
            require(frame == sealed(frame), "no damaged frame is reported");
    }
    return 0;
}

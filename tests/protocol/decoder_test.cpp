#include "tests/protocol/plugin_fixture.h"

#include <functional>
#include <map>

using namespace streams;

namespace {

Stream cutOff(Stream frame, std::size_t kept)
{
    frame.resize(kept);
    return frame;
}

Stream flipped(Stream frame, std::size_t at)
{
    frame[at] ^= 0x10;
    return frame;
}

const Stream kFirst = reply(35, 526);
const Stream kSecond = reply(173, 659);

class Decoding : public PluginFixture {
protected:
    Frames feed(const Stream& stream, std::size_t pieceSize = SIZE_MAX)
    {
        return decodeInPieces(
            stream, pieceSize,
            std::bind_front(&kiv_module::PluginRegistry::analyzeRawData, &plugins_));
    }

    void expectHoweverCut(const Stream& stream, const Frames& expected, bool crcOn = true)
    {
        for (const std::size_t pieceSize : {1, 2, 3, 5, 34, 35, 36, 64, 512, 100000}) {
            restart(crcOn);
            EXPECT_EQ(feed(stream, pieceSize), expected) << "in pieces of " << pieceSize;
        }
    }
};

TEST_F(Decoding, EveryReplyIdHasItsTypeAndAnyOtherIsUnknown)
{
    const std::map<int, int> expected{
        {271, 0},  {546, 1},  {659, 2},  {661, 3},  {605, 4},  {526, 5},  {552, 7},  {541, 6},
        {657, 10}, {543, 8},  {545, 9},  {614, 13}, {616, 11}, {641, 12}, {589, 14}, {587, 15},
        {560, 16}, {629, 17}, {632, 18}, {548, 19}, {568, 20}, {574, 36}, {625, 30}, {579, 21},
        {564, 22}, {258, 23}, {566, 24}, {577, 25}, {522, 26}, {597, 27}, {554, 29}, {644, 28},
        {570, 31}, {573, 32}, {575, 36}, {601, 33}, {603, 34}, {581, 35}, {612, 37}, {599, 38},
        {558, 40}, {583, 41}, {663, 39}};

    std::map<int, int> known;
    for (int id = 0; id < 2000; ++id) {
        const Stream frame = reply(35, id);
        DecodedFrames frames;
        ProductId product = 0;
        ASSERT_TRUE(plugins_.analyzeRawData(frame.data(), 35, &product, &frames));
        EXPECT_EQ(product, 1002);
        if (frames.at(0).type != 0xFFFF)
            known[id] = frames[0].type;
        delete[] frames[0].frame;
    }
    EXPECT_EQ(known, expected);
}

TEST_F(Decoding, BytesThatCompleteNothingAreRefused)
{
    for (const int count : {0, -1, 34}) {
        DecodedFrames earlier(1);
        ProductId product = 1002;
        EXPECT_FALSE(plugins_.analyzeRawData(kFirst.data(), count, &product, &earlier));
        EXPECT_EQ(product, 0);
        EXPECT_EQ(earlier.size(), 1U);
    }
}

TEST_F(Decoding, NothingThatLiesBetweenFramesLosesOrDelaysOne)
{
    const std::map<std::string, Stream> obstacles{
        {"nothing", {}},
        {"garbage", Stream(5000, 0x55)},
        {"half a header", {0x55, 0xAA}},
        {"a bare header", {0x55, 0xAA, 0x55, 0xAA}},
        {"a length of 0", lead(4)},
        {"a frame that is too short", reply(16)},
        {"a frame that is too long", reply(1025)},
        {"a header whose frame never completes", lead(1024)},
        {"a header that covers exactly the next frame", lead(6 + 35)},
        {"many false headers", join(Frames(300, lead(700)))},
        {"a cut-off frame", cutOff(kSecond, 60)},
        {"a frame without its last byte", cutOff(kSecond, 172)},
        {"a damaged length", flipped(kSecond, 4)},
        {"a damaged last payload byte", flipped(kSecond, 168)},
        {"a damaged CRC", flipped(kSecond, 172)},
    };
    for (const auto& [name, obstacle] : obstacles) {
        SCOPED_TRACE(name);
        expectHoweverCut(join({obstacle, kFirst, obstacle, kSecond, kFirst}),
                         {kFirst, kSecond, kFirst});
    }
}

TEST_F(Decoding, UnusualButIntactFramesAreReportedOnce)
{
    const Frames frames{reply(17), reply(1024), flipped(kSecond, 169), reply(80, 659, lead(40)),
                        kFirst};
    expectHoweverCut(join(frames), frames);
    expectHoweverCut(join(frames), frames, false);
}

TEST_F(Decoding, AFrameThatOverlapsAnotherIntactOneIsNotLost)
{
    // The inner frame is complete first, and at that moment nothing shows it to be payload.
    const Stream outer = reply(100, 659, kFirst);
    expectHoweverCut(outer, {kFirst, outer});
}

TEST_F(Decoding, AShortFrameWaitsForTheThirtyFifthByte)
{
    EXPECT_EQ(feed(reply(34)), Frames{});
    EXPECT_EQ(feed({0}), Frames{reply(34)});
}

TEST_F(Decoding, TheSeedDecidesWhatIsIntactUnlessCheckingIsOff)
{
    const Stream foreign = sealed(kFirst, 0xFFFF);
    expectHoweverCut(join({lead(4), foreign, lead(2000), kSecond}), {foreign, kSecond}, false);
    restart(true, 0xFFFF);
    EXPECT_EQ(feed(join({foreign, kSecond})), Frames{foreign});
}

} // namespace

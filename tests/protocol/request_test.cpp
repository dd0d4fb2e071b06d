#include "tests/protocol/plugin_fixture.h"

#include <gmock/gmock.h>

#include <array>
#include <set>
#include <thread>

using namespace streams;

namespace {

// Class, size, command id, reply id, interval and time-out.
using Row = std::array<unsigned, 6>;

const std::vector<Row> kPrebuilt{
    {0, 34, 270, 271, 700, 2000},  {4, 34, 604, 605, 500, 2000},   {5, 34, 525, 526, 500, 2000},
    {6, 34, 540, 541, 20, 2000},   {8, 34, 542, 543, 500, 2000},   {9, 34, 544, 545, 500, 2000},
    {11, 34, 615, 616, 50, 2000},  {12, 34, 640, 641, 1000, 2000}, {13, 34, 613, 614, 20, 2000},
    {14, 34, 588, 589, 500, 2000}, {15, 34, 586, 587, 50, 2000},   {16, 34, 559, 560, 500, 2000},
    {17, 34, 627, 629, 500, 2000}, {18, 34, 630, 632, 500, 2000},  {19, 34, 547, 548, 500, 2000},
    {20, 34, 567, 568, 500, 2000}, {21, 34, 578, 579, 500, 2000},  {22, 34, 563, 564, 500, 2000},
    {23, 34, 257, 258, 700, 300},  {25, 34, 576, 577, 500, 2000},  {26, 34, 521, 522, 500, 2000},
    {27, 34, 596, 597, 50, 2000},  {28, 34, 643, 644, 50, 2000},   {29, 34, 553, 554, 500, 2000},
    {30, 34, 624, 625, 500, 2000}, {32, 34, 572, 573, 500, 2000},  {33, 34, 600, 601, 500, 2000},
    {34, 34, 602, 603, 500, 2000}, {35, 34, 580, 581, 500, 2000},  {37, 34, 610, 612, 500, 2000},
    {38, 34, 598, 599, 500, 2000}, {39, 34, 662, 663, 500, 4000},  {40, 34, 557, 558, 500, 2000},
    {41, 34, 582, 583, 500, 2000}};

const std::vector<Row> kBuilt{
    {2, 42, 658, 659, 50, 2000},    {3, 172, 660, 661, 50, 2000},   {5, 62, 527, 526, 500, 2000},
    {7, 36, 551, 552, 500, 2000},   {10, 35, 656, 657, 500, 2000},  {11, 76, 617, 616, 500, 2000},
    {12, 69, 642, 641, 500, 2000},  {14, 56, 590, 589, 500, 2000},  {16, 45, 561, 560, 500, 2000},
    {17, 57, 628, 629, 500, 2000},  {18, 54, 631, 632, 500, 2000},  {19, 83, 549, 548, 500, 2000},
    {24, 291, 565, 566, 500, 2000}, {25, 38, 576, 577, 50, 2000},   {26, 61, 523, 522, 500, 2000},
    {28, 48, 645, 644, 500, 2000},  {29, 130, 555, 554, 500, 2000}, {30, 37, 626, 625, 500, 2000},
    {31, 36, 569, 570, 500, 2000},  {36, 36, 573, 574, 500, 2000},  {37, 70, 611, 612, 500, 2000},
    {41, 54, 584, 583, 500, 2000}};

Stream bytesOf(const CommandRecord& record)
{
    const std::uint8_t* frame = record.frame;
    return {frame, frame + record.frameLength};
}

std::uint16_t sequenceOf(const CommandRecord& record)
{
    return record.frame[7] | record.frame[8] << 8;
}

Stream emptyRequest(const CommandRecord& record)
{
    Stream frame = lead(record.frameLength);
    frame.resize(record.frameLength);
    ByteWriter head(frame, 6);
    head.u8(1);
    head.u16(sequenceOf(record));
    head.u16(record.commandId);
    head.u16(0x8000);
    return frame;
}

class Requests : public PluginFixture {
protected:
    CommandRecord acquire(int cmdClass, bool build = false)
    {
        CommandRecord record;
        EXPECT_TRUE(plugins_.acquireCommand(&record, 1002, cmdClass, build));
        return record;
    }

    // So that a test does not depend on what ran before it in the process.
    void windSequenceToZero()
    {
        for (int i = 0; i < 65536 && sequenceOf(acquire(BOOTPING)) != 65535; ++i) {
        }
    }

    std::vector<Row> offeredRows(bool build)
    {
        std::vector<Row> rows;
        for (int cmdClass = -1; cmdClass < 100; ++cmdClass) {
            SCOPED_TRACE(cmdClass);
            CommandRecord record{.retries = 77};
            if (!plugins_.acquireCommand(&record, 1002, cmdClass, build)) {
                EXPECT_EQ(+record.retries, 77);
                continue;
            }
            EXPECT_EQ(+record.retries, 3);
            EXPECT_EQ(record.ownsFrame, build);
            EXPECT_EQ(bytesOf(record), build ? emptyRequest(record) : sealed(emptyRequest(record)));
            rows.push_back({unsigned(cmdClass), record.frameLength, record.commandId,
                            record.replyId, record.intervalMs, record.timeoutMs});
            freeOwnedFrame(record);
        }
        return rows;
    }
};

TEST_F(Requests, EveryClassHasItsIdsSizeAndTimingAndNoOtherIsOffered)
{
    EXPECT_EQ(offeredRows(false), kPrebuilt);
    EXPECT_EQ(offeredRows(true), kBuilt);
}

TEST_F(Requests, PingIsExactOnTheWire)
{
    windSequenceToZero();
    const Stream head{0x55, 0xAA, 0x55, 0xAA, 0x1E, 0x00, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x80};
    EXPECT_EQ(bytesOf(acquire(BOOTPING)), join({head, Stream(19), {0x3E, 0x33}}));
}

TEST_F(Requests, AllClassesShareOneSequenceThatWraps)
{
    windSequenceToZero();
    EXPECT_EQ(sequenceOf(acquire(CMDCLASS_CHANNELDATA)), 0);
    const CommandRecord built = acquire(CMDCLASS_SWASH, true);
    EXPECT_EQ(sequenceOf(built), 1);
    freeOwnedFrame(built);
    CommandRecord refused;
    plugins_.acquireCommand(&refused, 1002, CMDCLASS_EXPORT, false);
    EXPECT_EQ(sequenceOf(acquire(CMDCLASS_CHANNELDATA)), 2);
}

TEST_F(Requests, SealingCoversThePayloadWithTheGivenSeedAndOnlyWhenSwitchedOn)
{
    const CommandRecord swash = acquire(CMDCLASS_SWASH, true);
    std::fill_n(swash.frame + 30, 27, 0xC3);
    const Stream filled = bytesOf(swash);
    const auto encrypted = [&] {
        CommandRecord record = swash;
        plugins_.encrypt(1002, &record);
        return bytesOf(record);
    };

    restart(false);
    EXPECT_EQ(encrypted(), filled);
    const CommandRecord ping = acquire(BOOTPING);
    EXPECT_EQ(bytesOf(ping), emptyRequest(ping));

    restart(true, 0xFFFF);
    EXPECT_EQ(encrypted(), sealed(filled, 0xFFFF));
    restart();
    EXPECT_EQ(encrypted(), sealed(filled));
    freeOwnedFrame(swash);
}

TEST_F(Requests, AFlaggedFrameSurvivesOtherThreadsAndClassesButIsNotHandedOutAgain)
{
    const CommandRecord held = acquire(CMDCLASS_MOUNT);
    held.frame[12] |= 0x40;
    const Stream flagged = bytesOf(held);

    std::thread([this] { acquire(CMDCLASS_MOUNT); }).join();
    acquire(CMDCLASS_ENGINE);
    EXPECT_EQ(bytesOf(held), flagged);
    EXPECT_EQ(acquire(CMDCLASS_MOUNT).frame[12], 0x80);
}

TEST_F(Requests, ThreadsNeverShareASequenceNumber)
{
    constexpr std::size_t kEach = 16000;
    std::array<std::set<std::uint16_t>, 4> taken;
    {
        std::vector<std::jthread> threads;
        for (auto& numbers : taken) {
            threads.emplace_back([this, &numbers] {
                for (std::size_t i = 0; i < kEach; ++i)
                    numbers.insert(sequenceOf(acquire(BOOTPING)));
            });
        }
    }
    std::set<std::uint16_t> all;
    for (auto& numbers : taken)
        all.merge(numbers);
    EXPECT_EQ(all.size(), taken.size() * kEach);
}

} // namespace

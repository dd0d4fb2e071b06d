#include "tests/core/host.h"

namespace {

using Receiving = Host;

TEST_F(Receiving, TheHostSeesAReplyWholeBeforeItsCommandGoesOn)
{
    connect();
    controller_.inject({.kind = sim::Fault::Split, .command = sim::kReadMount});
    onReport([this](const Report& report) {
        if (report.message == COREMSG_MISSION_DONE) {
            EXPECT_EQ(count(CMDCLASS_MOUNT), 1);
        }
    });
    send(1, prebuilt(CMDCLASS_MOUNT));

    ASSERT_TRUE(await(COREMSG_MISSION_DONE));
    const sim::Bytes frame = frames(CMDCLASS_MOUNT).at(0);
    EXPECT_EQ(sim::slice(frame, 31, frame.size() - 35), controller_.block(sim::Block::Mount));
}

TEST_F(Receiving, OnlyTheAwaitedIdEndsAWaitEvenIfThePluginDoesNotKnowIt)
{
    connect();
    CommandRecord nothingToWrite{.retries = 1, .timeoutMs = kForeverMs, .replyId = 999};
    send(1, nothingToWrite);
    ASSERT_TRUE(awaitLog(L"Begin 1 Mission"));
    controller_.send({998});
    ASSERT_TRUE(await(kUnknownFrameType));
    EXPECT_TRUE(CoreAloneMissionExecuting());

    // Nothing on the wire shows when the wait begins, and a reply from before then does not count.
    for (int sent = 2; count(COREMSG_MISSION_DONE) == 0 && sent < 100000; ++sent) {
        controller_.send({999});
        ASSERT_TRUE(await(kUnknownFrameType, sent));
    }
    EXPECT_EQ(count(COREMSG_MISSION_DONE), 1);
    EXPECT_THAT(controller_.commands(), testing::IsEmpty());
}

TEST_F(Receiving, DeviceTextGoesToTheLogAndIsNotReadPastItsFrame)
{
    connect();
    const std::vector<sim::Bytes> payloads{
        {2, 'o', 'k', '!'}, {200, 'c', 'u', 't'}, {0}, {}, {3, '%', 's', 0xE9}};
    for (const sim::Bytes& payload : payloads)
        controller_.send({sim::kDeviceText, payload});
    controller_.send({999});
    ASSERT_TRUE(await(kUnknownFrameType));

    auto lines = logLines();
    std::erase_if(lines, [](const std::wstring& line) { return line[0] != L'3'; });
    EXPECT_THAT(lines, testing::ElementsAre(L"3 ok", L"3 cut", L"3 ", L"3 ", L"3 %sé"));
    EXPECT_EQ(count(CMDCLASS_DEVICE_TEXT), 0);
}

} // namespace

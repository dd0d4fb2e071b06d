#include "tests/support/window/window_rig.h"

#include <gmock/gmock.h>

namespace {

using sim::Block;
using sim::pack;
using testing::ElementsAre;

class GimbalPage : public WindowTest {
protected:
    void SetUp() override
    {
        start();
        openPage("Gimbal");
    }

    sim::Bytes written()
    {
        settle();
        return controller.lastData(sim::kWriteGimbal);
    }
};

TEST_F(GimbalPage, ShowsTheRecordAndWritesEachConfirmedEdit)
{
    const std::pair<const char*, double> fields[]{
        {"PitchMin", -800},      {"PitchCenter", 20},  {"PitchMax", 850},
        {"RollMin", -700},       {"RollCenter", -15},  {"RollMax", 750},
        {"PitchFeedback", 22.5}, {"RollFeedback", 18}, {"PitchCmdSpeed", 35}};
    for (const auto& [name, expected] : fields)
        EXPECT_EQ(value(name), expected) << name;
    EXPECT_TRUE(checked("DPB_PITCH_SIGN"));
    EXPECT_FALSE(checked("DPB_ROLL_SIGN"));
    expectTidy("gimbal");

    type("RollMax", "600");
    type("RollFeedback", "2.5");
    EXPECT_TRUE(marked("RollMax") && !marked("label_7"));
    EXPECT_EQ(written(), sim::Bytes());
    enter("PitchCmdSpeed", "80");
    EXPECT_EQ(written(), pack(std::uint16_t{0}, std::uint16_t{80}, -800, 20, 850, -700, -15, 600,
                              225.0F, -25.0F));
    EXPECT_FALSE(marked("RollMax"));

    click("DPB_PITCH_SIGN");
    EXPECT_EQ(sim::valueAt<float>(written(), 28), -225.0F);
    EXPECT_THAT(controller.commands(), ElementsAre(sim::kWriteGimbal, sim::kWriteGimbal));
}

TEST_F(GimbalPage, MarksAGainThatItCannotShowExactly)
{
    const struct {
        float stored;
        double shown;
        bool marked;
        float sent;
    } cases[]{{12.34F, 1.23, true, 12.3F},
              {12.3F, 1.23, false, 12.3F},
              {-1500, 100, true, -1000},
              {0, 0, false, -0.0F}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        controller.patchBlock(Block::Gimbal, 28, pack(row.stored));
        click("DPB_READ");
        settle();
        EXPECT_EQ(value("PitchFeedback"), row.shown);
        EXPECT_EQ(marked("label_7"), row.marked);
        click("DPB_WRITE");
        EXPECT_EQ(sim::slice(written(), 28, 4), pack(row.sent));
        EXPECT_FALSE(marked("label_7"));
    }
}

TEST_F(GimbalPage, ShowsDefaultsWithoutWritingThem)
{
    click("PB_DEFAULT");
    settle();
    EXPECT_EQ(value("PitchMax"), 1000);
    EXPECT_TRUE(checked("DPB_ROLL_SIGN"));
    EXPECT_THAT(controller.commands(), ElementsAre(sim::kReadGimbal));
}

} // namespace

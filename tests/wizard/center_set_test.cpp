#include "tests/support/window/window_rig.h"
#include "ui/framework/animation_form.h"

#include <gmock/gmock.h>

namespace {

using sim::Bytes;

class CenterSet : public WindowTest {
protected:
    void open()
    {
        start();
        openPage("Center Pos.");
        ASSERT_TRUE(showsSticks("-600 30 -40 20 -250"));
    }

    QString column(const QString& prefix) const
    {
        QStringList cells;
        for (const char* stick : {"THRO", "AILE", "ELEV", "RUDD", "PITCH"})
            cells << text(prefix + stick);
        return cells.join(' ');
    }

    bool showsSticks(const QString& positions) const
    {
        return waitUntil([&] { return column("SB_STICK_") == positions; });
    }

    Bytes written(std::size_t count = 22)
    {
        settle();
        return sim::slice(controller.lastData(sim::kWriteCenterSet), 0, count);
    }
};

TEST_F(CenterSet, ShowsTheCentresAndWritesATypedOneOnReturn)
{
    open();
    EXPECT_EQ(column("SB_EDIT_"), "15 -8 6 -4 120");
    EXPECT_TRUE(checked("CB_Confirmed") && checked("RB_GOHOME"));
    expectTidy("center_set");

    enter("SB_EDIT_ELEV", "-1000");
    EXPECT_EQ(written(), (Bytes{1, 1,    1,    0,    0,    0,    0,    0,    0,    0,    0,
                                0, 0x0F, 0x00, 0xF8, 0xFF, 0x18, 0xFC, 0xFC, 0xFF, 0x78, 0x00}));
    EXPECT_EQ(controller.count(sim::kWriteCenterSet), 1);

    const Bytes edited = written();
    controller.clearRequests();
    click("DPB_WRITEALL");
    EXPECT_EQ(written(), edited);
}

TEST_F(CenterSet, CopyWritesTheLivePositionsMarkedAsComingFromTheSticks)
{
    open();
    click("KIVPB_COPY");
    EXPECT_EQ(written(), (Bytes{1, 1,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                                0, 0xA8, 0xFD, 0x1E, 0x00, 0xD8, 0xFF, 0x14, 0x00, 0x06, 0xFF}));
    EXPECT_EQ(column("SB_EDIT_"), "-600 30 -40 20 -250");
}

TEST_F(CenterSet, PositionsThatAreOutOfRangeOrMissingCannotBeCopied)
{
    open();
    const struct {
        std::array<std::int16_t, 5> sticks;
        const char* shown;
        bool copyable;
    } cases[]{
        {{1001, 1, 2, 3, 4}, "N/A 1 2 3 4", false},
        {{1000, 1, 2, 3, -1000}, "1000 1 2 3 -1000", true},
        {{0, 1, 2, 3, -1001}, "0 1 2 3 N/A", false},
    };
    for (const auto& [sticks, shown, copyable] : cases) {
        controller.setBlock(sim::Block::Sticks, sim::pack(sticks));
        ASSERT_TRUE(showsSticks(shown)) << shown;
        EXPECT_EQ(find("KIVPB_COPY")->isEnabled(), copyable) << shown;
    }

    controller.setSticksAvailable(false);
    ASSERT_TRUE(showsSticks("N/A N/A N/A N/A N/A"));
    EXPECT_TRUE(find("WarnCopy")->isVisible() && !find("KIVPB_COPY")->isVisible());
    expectTidy("center_set_without_sticks");

    controller.setSticksAvailable(true);
    ASSERT_TRUE(showsSticks("0 1 2 3 N/A"));
    EXPECT_TRUE(!find("WarnCopy")->isVisible() && find("KIVPB_COPY")->isVisible());
}

TEST_F(CenterSet, GoHomeNeedsConfirmedCentres)
{
    open();
    click("CB_Confirmed");
    EXPECT_EQ(written(2), (Bytes{0, 0}));
    EXPECT_FALSE(find("RB_GOHOME")->isEnabled());

    click("CB_Confirmed");
    EXPECT_EQ(written(2), (Bytes{1, 0}));
    click("RB_GOHOME");
    EXPECT_EQ(written(2), (Bytes{1, 1}));
    click("RB_HOVER");
    EXPECT_EQ(written(2), (Bytes{1, 0}));
}

TEST_F(CenterSet, DefaultsAndReadsAreShownWithoutAWrite)
{
    open();
    click("PB_DEFAULT");
    settle();
    EXPECT_EQ(column("SB_EDIT_"), "0 0 0 0 0");
    EXPECT_TRUE(checked("RB_HOVER"));
    EXPECT_FALSE(checked("CB_Confirmed") || find("RB_GOHOME")->isEnabled());

    const std::uint8_t unknownMethod = 7;
    controller.setBlock(sim::Block::CenterSet, {1, unknownMethod});
    click("DPB_READ");
    settle();
    EXPECT_EQ(column("SB_EDIT_"), "15 -8 6 -4 120");
    EXPECT_FALSE(checked("RB_HOVER") || checked("RB_GOHOME"));
    EXPECT_EQ(controller.count(sim::kWriteCenterSet), 0);
}

TEST_F(CenterSet, WithoutFailSafeMethodsGoHomeIsNeitherMentionedNorWritten)
{
    cfg.hasFailSafeVariant = 0;
    open();
    shownPage()->retranslate();
    EXPECT_FALSE(find("groupBox_2")->isVisible());
    EXPECT_THAT(child(find("groupBox"), "label")->property("text").toString().toStdString(),
                testing::EndsWith("as we designed."));
    expectTidy("center_set_without_methods");

    click("DPB_WRITE");
    EXPECT_EQ(written(4), (Bytes{1, 0, 1, 0}));
}

} // namespace

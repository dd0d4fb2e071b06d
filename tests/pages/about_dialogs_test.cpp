#include "tests/support/window/window_rig.h"

#include <QLabel>
#include <QTableWidget>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class About : public WindowTest {
protected:
    // The rows of the version dialog once the read that opens it has ended.
    QStringList versions()
    {
        QStringList rows;
        whenDialog("KivFormVersionInfo", [&](QDialog* dialog) {
            settle();
            for (const char* row : {"software_version", "imu_version", "loader_version",
                                    "firmware_version", "Plate_NO"})
                rows << child<QLabel>(dialog, row)->text();
            EXPECT_EQ(clippedWidgets(dialog).join(' '), "");
            screenshot(dialog, "version_" + rows[1]);
            click(child(dialog, "pushButton"));
        });
        chooseMenuItem("Info");
        return rows;
    }
};

TEST_F(About, InfoReadsTheVersionsAfreshAndKeepsThemWhenThatFails)
{
    start();
    controller.inject({.kind = sim::Fault::Unplug, .command = sim::kReadVersion});
    EXPECT_THAT(versions(), ElementsAre("2.4", "30112", "1.2.10", "4.06", "TV240017"));

    controller.patchBlock(sim::Block::DeviceInfo, 0, {0xFF, 0xFF, 0xFF, 0xFF});
    controller.plug();
    ASSERT_TRUE(waitUntil([this] { return completed(MISSION_READ_ALL) == 2; }));
    controller.clearRequests();
    controller.setPackedVersion(0xFF00FFFF);
    controller.changeStatus([](sim::Status& status) {
        status.version[3] = 123;
        status.hardwareText = "<b>7";
    });
    EXPECT_THAT(versions(), ElementsAre("2.4", "-1", "255.0.65535", "4.123", "<b>7"));
    EXPECT_THAT(controller.commands(), ElementsAre(sim::kReadVersion, sim::kReadDeviceInfo));
}

TEST_F(About, InfoOpensWithoutAController)
{
    launch();
    EXPECT_THAT(versions(), ElementsAre("2.4", "-.-.-", "-.-.-", "-.-.-", "-.-.-"));
}

TEST_F(About, TheMenuAndTheErrorIndicatorOpenALegibleErrorTable)
{
    controller.changeStatus([](sim::Status& status) { status.errorCode = 7; });
    start();
    int shown = 0;
    const auto inspect = [&](QDialog* dialog) {
        const auto* table = child<QTableWidget>(dialog, "ErrorCodeList");
        QStringList codes;
        for (int row = 0; row < table->rowCount(); ++row) {
            codes << table->item(row, 0)->text();
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* cell = table->item(row, column);
                const int contrast = qGray(cell->foreground().color().rgb()) -
                                     qGray(cell->background().color().rgb());
                EXPECT_GT(std::abs(contrast), 128) << row << ',' << column;
            }
        }
        EXPECT_THAT(codes,
                    ElementsAre("SD-ERR", "CFG-ERR", "VOL-Low", "IMU-OFF", "X1-ERR / X2-ERR"));
        screenshot(dialog, "error_codes");
        ++shown;
        click(child(dialog, "cancelButton"));
    };
    whenDialog("KivFormErrorCode", inspect);
    chooseMenuItem("Error Code");
    whenDialog("KivFormErrorCode", inspect);
    click("Errors");
    EXPECT_EQ(shown, 2);
}

} // namespace

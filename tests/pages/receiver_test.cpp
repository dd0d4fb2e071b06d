#include "pages/kiv_form_tx_calibration_v4.h"
#include "tests/pages/transmitter_rig.h"

#include <QSlider>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::FieldsAre;

struct Receiver : testing::Test, TransmitterRig {
    Receiver()
    {
        cfg.hasTxCalibration = 0;
        cfg.hasTxCalibrationV4 = 1;
        cfg.v4Option1 = cfg.v4Option2 = cfg.v4Option3 = 1;
        cfg.v4Option4 = cfg.v4Option5 = cfg.v4Option6 = 1;
    }

    KivFormTxCalibrationV4* open()
    {
        start();
        openPage("Tx Cali");
        return qobject_cast<KivFormTxCalibrationV4*>(shownPage());
    }

    QString sectionTitles() const
    {
        QStringList titles;
        for (const char* name : {"groupBox", "gbCutofftype", "GB_CALI", "GB_Monitor", "GB_MODE"}) {
            if (find(name)->isVisible())
                titles << find<QGroupBox>(name)->title().left(6);
        }
        return titles.join('|');
    }

    QString monitorRowsFromTop() const
    {
        auto bars = find("GB_Monitor")->findChildren<QSlider*>();
        std::ranges::sort(bars, {},
                          [](const QSlider* bar) { return bar->mapToGlobal(QPoint()).y(); });
        QStringList names;
        for (const QSlider* bar : bars)
            names << bar->objectName();
        return names.join(' ');
    }
};

TEST_F(Receiver, ShowsEveryChannelAndCalibrates)
{
    open()->OnUpdate(RECEIVER{ReceiverType::SerialBus, CutOffType::Intelligent});
    controller.setChannel(sim::kX3, 123);
    expectBarsFollowSticks();
    EXPECT_EQ(value("X3Channel"), 123);
    EXPECT_EQ(monitorRowsFromTop(), "X2Channel X3Channel X1Channel GryoChannel");
    expectTidy("receiver");
    expectCalibration();
}

TEST_F(Receiver, AnySwitchValueOutsideItsTwoBandsIsFailSafe)
{
    open();
    const std::pair<std::vector<int>, const char*> bands[]{
        {{-849, -751, 1001, 32767}, "label_GPSATTI"},
        {{751, 849}, "label_Manual"},
        {{-850, -750, 0, 750, 850, 1000}, "label_FS_LEFT label_FS_RIGHT lFSLeft lFSRight"},
    };
    for (const auto& [positions, lit] : bands) {
        for (const int position : positions) {
            moveSwitch(position);
            EXPECT_EQ(litBands(), lit) << position;
        }
    }
}

TEST_F(Receiver, NumbersTheSectionsThatAreOffered)
{
    open();
    const struct {
        int receiverType, cutOff;
        const char* titles;
    } cases[]{
        {1, 1, "1.Rece|2.Cut |3.Comm|4.Chan|5.Cont"},
        {1, 0, "1.Rece|2.Comm|3.Chan|4.Cont"},
        {0, 1, "1.Cut |2. Com|3. Cha|4. Con"},
        {0, 0, "2.Comm|3.Chan|4.Cont"},
    };
    for (const auto& row : cases) {
        cfg.v4Option1 = row.receiverType;
        cfg.v4Option3 = row.cutOff;
        switchLanguage();
        EXPECT_EQ(sectionTitles(), row.titles);
    }
}

TEST_F(Receiver, Model3WithoutGpsAndExtraChannels)
{
    cfg.controllerModel = 3;
    cfg.hasGps = cfg.v4Option1 = cfg.v4Option4 = cfg.v4Option6 = 0;
    controller.changeStatus([](sim::Status& status) { status.gpsVariant = true; });
    open();
    moveSwitch(-800);
    EXPECT_EQ(text("label_GPSATTI"), "A");
    for (const char* name : {"label_ATTI", "label_FS_LEFT", "X1Channel", "X3Channel"})
        EXPECT_FALSE(find(name)->isVisible()) << name;
    EXPECT_TRUE(find("X2Channel")->isVisible());
    expectTidy("receiver_model3");
}

TEST_F(Receiver, TheButtonsStandForTheRecord)
{
    auto* page = open();
    page->OnUpdate(RECEIVER::fromWord(0x0102));
    EXPECT_TRUE(checked("RB_SBUS") && checked("rbArmStart"));
    click("rbPPM");
    EXPECT_THAT(page->ChosenRecord(), FieldsAre(ReceiverType::Ppm, CutOffType::Intelligent));

    cfg.v4Option1 = cfg.v4Option3 = 0;
    EXPECT_THAT(page->ChosenRecord(), FieldsAre(ReceiverType::None, CutOffType::Immediately));

    cfg.v4Option1 = cfg.v4Option3 = 1;
    page->OnUpdate(RECEIVER::fromWord(0x0204));
    EXPECT_FALSE(checked("rbPPM") || checked("rbArmStart") || checked("rbNormalStart"));
}

TEST_F(Receiver, SaysSoWhenThePlugInCannotWriteTheRecord)
{
    open();
    testing::internal::CaptureStdout();
    click("rbPPM");
    click("DPB_READ");
    click("RB_Tradition");
    click("DPB_WRITE");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "cmd_receiver_type failed.\ncmd_receiver_type failed.\n");
    settle();
    EXPECT_THAT(commandsButPolls(), testing::IsEmpty());
}

TEST_F(Receiver, ReversesTheChannelThatAButtonNames)
{
    QPushButton button;
    button.setCheckable(true);
    button.setProperty("channel", 0x103U);
    QObject::connect(&button, &QPushButton::clicked, open(),
                     &KivFormTxCalibrationV4::OnChannelReverse);
    button.click();
    settle();
    EXPECT_EQ(controller.lastData(sim::kReverseChannel), (sim::Bytes{0x03, 0x01}));
    EXPECT_EQ(completed(MISSION_CHANNEL_REVERSE), 1);
}

} // namespace

#include "pages/kiv_form_tx_calibration_v4.h"

#include "app/global_cfg.h"
#include "ui/widgets/kiv_slider_style.h"
#include "wizard/switch_bands.h"

namespace {

// Every other value is fail-safe.
constexpr auto kBands = std::to_array<SwitchBand>({
    {-849, -751, SwitchPosition::Auto},
    {751, 849, SwitchPosition::Manual},
    {1001, std::numeric_limits<std::int16_t>::max(), SwitchPosition::Auto},
});

// What the configuration's numbered options mean.
struct Options {
    bool receiverType, ppm, cutOff, x1, x2, x3;
};

Options options()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    return {cfg.v4Option1 != 0, cfg.v4Option2 != 0, cfg.v4Option3 != 0,
            cfg.v4Option4 != 0, cfg.v4Option5 != 0, cfg.v4Option6 != 0};
}

// A value that has no button leaves none checked.
template <typename Value>
void showChoice(const RadioChoice<Value>& choice, Value value)
{
    // An exclusive button cannot be unchecked.
    for (QAbstractButton* button : choice.buttons()) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    choice.check(value);
}

} // namespace

KivFormTxCalibrationV4::KivFormTxCalibrationV4(kiv_module::CoreLibrary* core,
                                               kiv_module::PluginRegistry* plugins,
                                               MissionCode mission, MissionCode defaultMission)
    : ChannelPage(core, plugins, mission, defaultMission)
{
    setupUi(Widget());
    modeSwitch_.setupUi(RemoteIWdt);
    sections_.setupUi(RemoteIIWdt);
    monitor_.AddBarsOf(sections_);
    monitor_.AddBar(ChannelFunction::X3, sections_.X3Channel);
    monitor_.AddBar(ChannelFunction::ModeSwitch, modeSwitch_.AutoChannel);
    calibration_.Setup(sections_.pB_ADJUST, ButtonText);
    StyleStickBars();
    SetupProxy();
    ConnectSignals();
}

void KivFormTxCalibrationV4::StyleStickBars()
{
    const int plain = GlobalCfg::instance()->controllerModel == 3 ? 1 : 0;
    for (QSlider* bar : {sections_.AileChannel, sections_.PitchChannel, sections_.ELEVChannel,
                         sections_.RUDDChannel, sections_.ThroChannel, sections_.GryoChannel}) {
        auto* style = new KivSliderStyle(plain, plain);
        style->setParent(bar);
        bar->setStyle(style);
    }
}

// Choosing PPM is not sent by itself: it goes with the next write.
void KivFormTxCalibrationV4::ConnectSignals()
{
    connect(sections_.pB_ADJUST, &QPushButton::clicked, this,
            &KivFormTxCalibrationV4::OnSlotCalibration);
    for (const QRadioButton* button :
         {sections_.RB_Tradition, sections_.RB_SBUS, sections_.rbNormalStart, sections_.rbArmStart})
        connect(button, &QRadioButton::clicked, this, &KivFormTxCalibrationV4::OnClickedSBus);
}

RadioChoice<ReceiverType> KivFormTxCalibrationV4::ReceiverChoice() const
{
    return {{sections_.RB_Tradition, ReceiverType::Tradition},
            {sections_.RB_SBUS, ReceiverType::SerialBus},
            {sections_.rbPPM, ReceiverType::Ppm}};
}

RadioChoice<CutOffType> KivFormTxCalibrationV4::CutOffChoice() const
{
    return {{sections_.rbNormalStart, CutOffType::Immediately},
            {sections_.rbArmStart, CutOffType::Intelligent}};
}

void KivFormTxCalibrationV4::WriteForShown()
{
    if (IsShown())
        OnClickedSBus();
}

void KivFormTxCalibrationV4::RequestForShown()
{
    if (IsShown())
        Send(MISSION_RECEIVER, Request::read(CMDCLASS_RECEIVER).orPrint(""));
}

void KivFormTxCalibrationV4::OnShown()
{
    RefreshSections();
    ChannelPage::OnShown();
}

void KivFormTxCalibrationV4::retranslate()
{
    retranslateUi(Widget());
    modeSwitch_.retranslateUi(RemoteIWdt);
    sections_.retranslateUi(RemoteIIWdt);
    calibration_.ShowText();
    // The sections bring back the configured mark, which the controller may have overruled.
    const bool atti = lowEndIsAtti_;
    RefreshSections();
    SetModeLabel(atti);
}

RECEIVER KivFormTxCalibrationV4::ChosenRecord() const
{
    RECEIVER record;
    if (options().receiverType)
        record.type = ReceiverChoice().checked().value_or(record.type);
    if (options().cutOff)
        record.cutOff = CutOffChoice().checked().value_or(record.cutOff);
    return record;
}

void KivFormTxCalibrationV4::OnClickedSBus()
{
    Send(MISSION_RECEIVER, Request::writeRecord(CMDCLASS_RECEIVER, ChosenRecord())
                               .orPrint("cmd_receiver_type failed.\n"));
}

void KivFormTxCalibrationV4::OnChannelReverse(bool bReverse)
{
    if (!sender())
        return;
    const auto function = static_cast<ChannelFunction>(sender()->property("channel").toUInt());
    Send(MISSION_CHANNEL_REVERSE,
         Request::writeRecord(CMDCLASS_CHANNELREVERSE, ChannelReverseRecord{function, bReverse})
             .orPrint("cmd_channel_reverse failed.\n"));
}

void KivFormTxCalibrationV4::OnUpdate(RECEIVER receiver)
{
    showChoice(ReceiverChoice(), receiver.type);
    if (options().cutOff)
        showChoice(CutOffChoice(), receiver.cutOff);
}

void KivFormTxCalibrationV4::OnUpdate(kiv_app::RealtimeModel* model)
{
    if (!model)
        return;
    const auto block = ChannelBlock::read(ByteReader(model->channelBlock));
    monitor_.Show(block);
    if (const ChannelRecord* channel = block.find(ChannelFunction::ModeSwitch))
        ShowModeSwitch(channel->value);
}

void KivFormTxCalibrationV4::ShowModeSwitch(std::int16_t value)
{
    const SwitchPosition position = switchPosition(kBands, value);
    lightBand(modeSwitch_.label_GPSATTI, position == SwitchPosition::Auto);
    lightBand(modeSwitch_.label_Manual, position == SwitchPosition::Manual);
    for (QLabel* failSafe : {modeSwitch_.lFSLeft, modeSwitch_.label_FS_LEFT,
                             modeSwitch_.label_FS_RIGHT, modeSwitch_.lFSRight})
        lightBand(failSafe, position == SwitchPosition::None);
}

void KivFormTxCalibrationV4::RefreshSections()
{
    const Options offered = options();
    sections_.groupBox->setVisible(offered.receiverType);
    sections_.rbPPM->setVisible(offered.ppm);
    sections_.gbCutofftype->setVisible(offered.cutOff);
    sections_.widget_9->setVisible(offered.x1);
    sections_.widget_7->setVisible(offered.x2);
    sections_.widget_8->setVisible(offered.x3);
    NumberSections();
    RefreshModeMarks();
}

void KivFormTxCalibrationV4::NumberSections()
{
    const auto number = [](QGroupBox* section, int place, const QString& name) {
        section->setTitle(QString::number(place) + '.' + name);
    };
    const Options offered = options();
    number(sections_.gbCutofftype, offered.receiverType ? 2 : 1, tr("Cut Off Type"));
    // The forms' own titles are numbered for the cut-off section alone.
    if (offered.cutOff && !offered.receiverType)
        return;
    const int sticks = offered.cutOff ? 3 : 2;
    number(sections_.GB_CALI, sticks, tr("Command Sticks Calibration"));
    number(sections_.GB_Monitor, sticks + 1, tr("Channel Monitor"));
    number(modeSwitch_.GB_MODE, sticks + 2, tr("Control Mode Switch"));
}

void KivFormTxCalibrationV4::RefreshModeMarks()
{
    const bool gps = GlobalCfg::instance()->hasGps != 0;
    SetModeLabel(!gps || lowEndIsAtti_);
    modeSwitch_.label_ATTI->setVisible(gps);
    modeSwitch_.label_FS_LEFT->setVisible(gps);
}

void KivFormTxCalibrationV4::SetModeLabel(bool atti)
{
    lowEndIsAtti_ = atti;
    modeSwitch_.label_GPSATTI->setText(atti ? tr("A") : tr("GPS"));
}

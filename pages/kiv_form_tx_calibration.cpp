#include "pages/kiv_form_tx_calibration.h"

KivFormTxCalibration::KivFormTxCalibration(kiv_module::CoreLibrary* core,
                                           kiv_module::PluginRegistry* plugins, MissionCode mission,
                                           MissionCode defaultMission)
    : CContentModeSwitch(core, plugins, mission, defaultMission)
{
    setupUi(Widget());
    SetupModeWidgets(RemoteIWdt);
    monitor_.Setup(sticks_, RemoteIIWdt);
    calibration_.Setup(sticks_.pB_ADJUST, ButtonText);
    SetupProxy();
    connect(sticks_.pB_ADJUST, &QPushButton::clicked, this, &KivFormTxCalibration::SlotCalibration);
}

void KivFormTxCalibration::retranslate()
{
    retranslateUi(Widget());
    CContentModeSwitch::retranslate();
    sticks_.retranslateUi(RemoteIIWdt);
    calibration_.ShowText();
}

void KivFormTxCalibration::OnChannelUpdate(kiv_app::RealtimeModel* model)
{
    if (!model)
        return;
    const auto block = ChannelBlock::read(ByteReader(model->channelBlock));
    ShowMode(block);
    monitor_.Show(block);
}

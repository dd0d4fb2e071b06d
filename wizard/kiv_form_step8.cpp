#include "wizard/kiv_form_step8.h"

KivFormStep8::KivFormStep8(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : ChannelPage(core, plugins, mission, defaultMission)
{
    setupUi(Widget());
    monitor_.Setup(sticks_, widget);
    calibration_.Setup(sticks_.pB_ADJUST, ButtonText);
    SetupProxy();
    connect(sticks_.pB_ADJUST, &QPushButton::clicked, this, &KivFormStep8::SlotCalibration);
}

void KivFormStep8::retranslate()
{
    retranslateUi(Widget());
    sticks_.retranslateUi(widget);
    calibration_.ShowText();
}

void KivFormStep8::OnChannelUpdate(kiv_app::RealtimeModel* model)
{
    if (model)
        monitor_.Show(ChannelBlock::read(ByteReader(model->channelBlock)));
}

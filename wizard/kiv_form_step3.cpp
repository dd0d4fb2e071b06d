#include "wizard/kiv_form_step3.h"

KivFormStep3::KivFormStep3(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CContentModeSwitch(core, plugins, mission, defaultMission)
{
    setupUi(Widget());
    SetupModeWidgets(widget);
    SetupProxy();
}

void KivFormStep3::retranslate()
{
    retranslateUi(Widget());
    CContentModeSwitch::retranslate();
}

void KivFormStep3::OnChannelUpdate(kiv_app::RealtimeModel* model)
{
    if (model)
        ShowMode(ChannelBlock::read(ByteReader(model->channelBlock)));
}

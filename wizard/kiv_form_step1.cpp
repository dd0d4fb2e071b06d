#include "wizard/kiv_form_step1.h"

KivFormStep1::KivFormStep1(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CAnimationForm(core, plugins, mission, defaultMission)
{
    form_.setupUi(Widget());
    SetupProxy();
}

#include "wizard/kiv_form_step9.h"

KivFormStep9::KivFormStep9(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode /*mission*/, MissionCode /*defaultMission*/)
    : CContentSystemCheck(core, plugins)
{
    setupUi(Widget());
    SetupProxy();
    SetupContent(widget);
}

void KivFormStep9::OnShown()
{
    RestoreAxisImages();
    CContentSystemCheck::OnShown();
}

void KivFormStep9::retranslate()
{
    retranslateUi(Widget());
    RetranslateContent(widget);
}

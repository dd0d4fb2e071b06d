#include "wizard/kiv_form_step5.h"

KivFormStep5::KivFormStep5(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CContentFlybarless(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_NEXT, &QPushButton::clicked, this, &KivFormStep5::handleNextClicked);
    connect(frame_.PB_RESET, &QPushButton::clicked, this, &KivFormStep5::handleDefault);
}

void KivFormStep5::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

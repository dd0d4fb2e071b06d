#include "wizard/kiv_form_step4.h"

KivFormStep4::KivFormStep4(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CContentSwashplate(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_NEXT, &QPushButton::clicked, this, &KivFormStep4::handleNextClicked);
    connect(frame_.PB_RESET, &QPushButton::clicked, this, &KivFormStep4::handleDefault);
}

void KivFormStep4::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

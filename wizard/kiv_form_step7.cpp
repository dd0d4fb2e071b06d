#include "wizard/kiv_form_step7.h"

KivFormStep7::KivFormStep7(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CContentEngine(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_NEXT, &QPushButton::clicked, this, &KivFormStep7::handleNextClicked);
    connect(frame_.PB_RESET, &QPushButton::clicked, this, &KivFormStep7::handleDefault);
}

void KivFormStep7::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

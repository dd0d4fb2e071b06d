#include "wizard/kiv_form_step2.h"

KivFormStep2::KivFormStep2(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CContentSensorMounting(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_RESET, &QPushButton::clicked, this, &KivFormStep2::handleDefault);
    connect(frame_.PB_NEXT, &QPushButton::clicked, this, &KivFormStep2::handleNextButton);
}

void KivFormStep2::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

#include "wizard/kiv_form_step6.h"

KivFormStep6::KivFormStep6(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission)
    : CContentTailGyro(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_NEXT, &QPushButton::clicked, this, &KivFormStep6::handleNextClicked);
    connect(frame_.PB_RESET, &QPushButton::clicked, this, &KivFormStep6::SlotReset);
}

void KivFormStep6::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

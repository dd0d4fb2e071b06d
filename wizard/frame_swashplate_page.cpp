#include "wizard/frame_swashplate_page.h"

CFrameSwashplatePage::CFrameSwashplatePage(kiv_module::CoreLibrary* core,
                                           kiv_module::PluginRegistry* plugins, MissionCode mission,
                                           MissionCode defaultMission)
    : CContentSwashplate(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.pB_DEFAULT, &QPushButton::clicked, this, &CFrameSwashplatePage::handleDefault);
    ApplyModelLook();
}

void CFrameSwashplatePage::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

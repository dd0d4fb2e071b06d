#include "wizard/frame_engine_page.h"

CFrameEnginePage::CFrameEnginePage(kiv_module::CoreLibrary* core,
                                   kiv_module::PluginRegistry* plugins, MissionCode mission,
                                   MissionCode defaultMission)
    : CContentEngine(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_DEFAULT, &QPushButton::clicked, this, &CFrameEnginePage::handleDefault);
}

void CFrameEnginePage::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

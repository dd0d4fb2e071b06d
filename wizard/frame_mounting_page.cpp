#include "wizard/frame_mounting_page.h"

CFrameMountingPage::CFrameMountingPage(kiv_module::CoreLibrary* core,
                                       kiv_module::PluginRegistry* plugins, MissionCode mission,
                                       MissionCode defaultMission)
    : CContentSensorMounting(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_DEFAULT, &QPushButton::clicked, this, &CFrameMountingPage::OnRequestDefault);
}

void CFrameMountingPage::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

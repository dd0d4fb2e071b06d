#include "wizard/frame_center_set_page.h"

CFrameCenterSetPage::CFrameCenterSetPage(kiv_module::CoreLibrary* core,
                                         kiv_module::PluginRegistry* plugins, MissionCode mission,
                                         MissionCode defaultMission)
    : CContentCenterSet(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_DEFAULT, &QPushButton::clicked, this, &CFrameCenterSetPage::OnReset);
}

void CFrameCenterSetPage::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

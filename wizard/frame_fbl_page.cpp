#include "wizard/frame_fbl_page.h"

CFrameFBLPage::CFrameFBLPage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                             MissionCode mission, MissionCode defaultMission)
    : CContentFlybarless(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.PB_DEFAULT, &QPushButton::clicked, this, &CFrameFBLPage::handleDefault);
}

void CFrameFBLPage::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

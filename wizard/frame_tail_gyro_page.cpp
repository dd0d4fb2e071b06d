#include "wizard/frame_tail_gyro_page.h"

CFrameTailGyroPage::CFrameTailGyroPage(kiv_module::CoreLibrary* core,
                                       kiv_module::PluginRegistry* plugins, MissionCode mission,
                                       MissionCode defaultMission)
    : CContentTailGyro(core, plugins, mission, defaultMission)
{
    frame_.setupUi(Widget());
    SetupProxy();
    SetupContent(frame_.widget);
    connect(frame_.pB_DEFAULT, &QPushButton::clicked, this, &CFrameTailGyroPage::SlotReset);
}

void CFrameTailGyroPage::retranslate()
{
    frame_.retranslateUi(Widget());
    RetranslateContent(frame_.widget);
}

#pragma once

#include "wizard/content_tail_gyro.h"
#include "wizard/forms/ui_head_lock_page.h"

// The side menu's tail gyro page.
class CFrameTailGyroPage : public CContentTailGyro {
    Q_OBJECT

public:
    CFrameTailGyroPage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                       MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

private:
    Ui_HeadLockPage frame_{};
};

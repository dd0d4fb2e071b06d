#pragma once

#include "wizard/content_flybarless.h"
#include "wizard/forms/ui_flybarless_page.h"

// The side menu's flybarless page.
class CFrameFBLPage : public CContentFlybarless {
    Q_OBJECT

public:
    CFrameFBLPage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                  MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

private:
    Ui_FlybarlessPage frame_{};
};

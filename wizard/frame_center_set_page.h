#pragma once

#include "wizard/content_center_set.h"
#include "wizard/forms/ui_center_set_page.h"

// The side menu's page for the stick centres and the fail-safe method.
class CFrameCenterSetPage : public CContentCenterSet {
    Q_OBJECT

public:
    CFrameCenterSetPage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                        MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

private:
    Ui_CenterSetPage frame_{};
};

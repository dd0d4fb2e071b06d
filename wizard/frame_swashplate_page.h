#pragma once

#include "wizard/content_swashplate.h"
#include "wizard/forms/ui_swash_page.h"

// The side menu's swashplate page.
class CFrameSwashplatePage : public CContentSwashplate {
    Q_OBJECT

public:
    CFrameSwashplatePage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                         MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

private:
    Ui_SwashPage frame_{};
};

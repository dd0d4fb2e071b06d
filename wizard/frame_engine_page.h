#pragma once

#include "wizard/content_engine.h"
#include "wizard/forms/ui_engine_page.h"

// The side menu's engine page.
class CFrameEnginePage : public CContentEngine {
    Q_OBJECT

public:
    CFrameEnginePage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                     MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

private:
    Ui_EnginePage frame_{};
};

#pragma once

#include "wizard/content_swashplate.h"
#include "wizard/forms/ui_step4_page.h"

// The wizard's swashplate step.
class KivFormStep4 : public CContentSwashplate {
    Q_OBJECT

public:
    KivFormStep4(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

public slots:
    void handleNextClicked() { WriteForShown(); }

private:
    Ui_Step4Page frame_{};
};

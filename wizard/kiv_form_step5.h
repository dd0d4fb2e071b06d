#pragma once

#include "wizard/content_flybarless.h"
#include "wizard/forms/ui_step5_page.h"

// The wizard's flybarless step.
class KivFormStep5 : public CContentFlybarless {
    Q_OBJECT

public:
    KivFormStep5(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

public slots:
    void handleNextClicked() { WriteGainsAlone(); }

private:
    Ui_Step5Page frame_{};
};

#pragma once

#include "wizard/content_engine.h"
#include "wizard/forms/ui_step7_page.h"

// The wizard's engine step.
class KivFormStep7 : public CContentEngine {
    Q_OBJECT

public:
    KivFormStep7(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

public slots:
    void handleNextClicked() { WriteAlone(PayloadRequest(CMDCLASS_ENGINE)); }

private:
    Ui_Step7Page frame_{};
};

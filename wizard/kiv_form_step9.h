#pragma once

#include "wizard/content_system_check.h"
#include "wizard/forms/ui_step9_page.h"

// The wizard's last step, the system check.
class KivFormStep9 : public CContentSystemCheck, public Ui::Step9Page {
    Q_OBJECT

public:
    KivFormStep9(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void OnShown() override;
    void retranslate() override;

protected:
    bool TakesLiveData() const override { return true; }
};

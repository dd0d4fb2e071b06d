#pragma once

#include "app/realtime_model.h"
#include "wizard/content_mode_switch.h"
#include "wizard/forms/ui_step3_page.h"

// The wizard's control-mode step.
class KivFormStep3 : public CContentModeSwitch, public Ui::Step3Page {
    Q_OBJECT

public:
    KivFormStep3(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void SetModeText(bool atti) { SetAutoIsAtti(atti); }
    void retranslate() override;

public slots:
    void OnChannelUpdate(kiv_app::RealtimeModel* model);
};

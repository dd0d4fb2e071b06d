#pragma once

#include "ui/framework/animation_form.h"
#include "wizard/forms/ui_step1_page.h"

// The wizard's introduction: what to prepare before the set-up.
class KivFormStep1 : public CAnimationForm {
    Q_OBJECT

public:
    KivFormStep1(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void WriteForShown() override {}
    void RequestForShown() override {}
    void retranslate() override { form_.retranslateUi(Widget()); }

private:
    Ui_Step1Page form_{};
};

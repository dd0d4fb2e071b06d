#pragma once

#include "wizard/content_tail_gyro.h"
#include "wizard/forms/ui_step6_page.h"

// The wizard's tail gyro step.
class KivFormStep6 : public CContentTailGyro {
    Q_OBJECT

public:
    KivFormStep6(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

public slots:
    void handleNextClicked() { WriteBothBlocks(Mission()); }

private:
    Ui_Step6Page frame_{};
};

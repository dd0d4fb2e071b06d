#pragma once

#include "wizard/content_sensor_mounting.h"
#include "wizard/forms/ui_step2_page.h"

// The wizard's sensor mounting step.
class KivFormStep2 : public CContentSensorMounting {
    Q_OBJECT

public:
    KivFormStep2(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

public slots:
    void handleNextButton() { WriteForShown(); }
    void handleDefault() { OnRequestDefault(); }

private:
    Ui_Step2Page frame_{};
};

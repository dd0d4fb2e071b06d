#pragma once

#include "wizard/content_sensor_mounting.h"
#include "wizard/forms/ui_sensor_mounting_page.h"

// The side menu's sensor mounting page.
class CFrameMountingPage : public CContentSensorMounting {
    Q_OBJECT

public:
    CFrameMountingPage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                       MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

private:
    Ui_SensorMountingPage frame_{};
};

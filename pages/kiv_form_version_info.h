#pragma once

#include "app/device_model.h"
#include "app/realtime_model.h"
#include "pages/forms/ui_version_info_form.h"

#include <QDialog>

// Shows the program's version, and the versions and identity of the controller.
class KivFormVersionInfo : public QDialog, public Ui::VersionInfoForm {
    Q_OBJECT

public:
    KivFormVersionInfo();

    void ShowFirmwareVersion(const kiv_app::DeviceModel* device);
    void ShowDeviceVersion(const kiv_app::RealtimeModel* realtime);
    void retranslate() { retranslateUi(this); }
};

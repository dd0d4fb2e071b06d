#pragma once

#include "app/realtime_model.h"
#include "pages/forms/ui_tx_calibration_page.h"
#include "wizard/content_mode_switch.h"
#include "wizard/forms/ui_remote_i.h"
#include "wizard/stick_calibration.h"
#include "wizard/stick_monitor.h"

// The transmitter page: the control-mode switch beside the live sticks and their calibration.
class KivFormTxCalibration : public CContentModeSwitch, public Ui::TxCalibrationPage {
    Q_OBJECT

public:
    KivFormTxCalibration(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                         MissionCode mission, MissionCode defaultMission);

    void SetModeLabels(bool atti) { SetAutoIsAtti(atti); }
    void retranslate() override;

public slots:
    void OnChannelUpdate(kiv_app::RealtimeModel* model);
    void SlotCalibration(bool start) { calibration_.Run(start); }

private:
    static QString ButtonText(bool running) { return running ? tr("FINISH") : tr("START"); }

    Ui_RemoteI sticks_{};
    StickMonitor monitor_;
    StickCalibration calibration_{Link()};
};

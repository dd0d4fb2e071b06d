#pragma once

#include "app/realtime_model.h"
#include "wizard/channel_page.h"
#include "wizard/forms/ui_remote_i.h"
#include "wizard/forms/ui_step8_page.h"
#include "wizard/stick_calibration.h"
#include "wizard/stick_monitor.h"

// The wizard's transmitter step: the live sticks and their calibration.
class KivFormStep8 : public ChannelPage, public Ui::Step8Page {
    Q_OBJECT

public:
    KivFormStep8(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                 MissionCode mission, MissionCode defaultMission);

    void retranslate() override;

public slots:
    void SlotCalibration(bool start) { calibration_.Run(start); }
    void OnChannelUpdate(kiv_app::RealtimeModel* model);

private:
    static QString ButtonText(bool running) { return running ? tr("FINISH") : tr("START"); }

    Ui_RemoteI sticks_{};
    StickMonitor monitor_;
    StickCalibration calibration_{Link()};
};

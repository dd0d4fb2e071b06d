#pragma once

#include "app/realtime_model.h"
#include "app/records/receiver_record.h"
#include "pages/forms/ui_tx_calibration_page_zodir.h"
#include "pages/forms/ui_zodir_cms.h"
#include "pages/forms/ui_zodir_normal.h"
#include "ui/framework/radio_choice.h"
#include "wizard/channel_page.h"
#include "wizard/stick_calibration.h"
#include "wizard/stick_monitor.h"

// The transmitter page of controllers whose receiver type and cut-off type can be chosen.
class KivFormTxCalibrationV4 : public ChannelPage, public Ui::TxCalibrationPageZoDiR {
    Q_OBJECT

public:
    KivFormTxCalibrationV4(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                           MissionCode mission, MissionCode defaultMission);

    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;
    void retranslate() override;

    // What a write sends. A section that is not offered counts as zero.
    RECEIVER ChosenRecord() const;
    // True: the controller has no GPS, so the switch's low end is "A".
    void SetModeLabel(bool atti);
    void RefreshSections();
    void ShowModeSwitch(std::int16_t value);

public slots:
    void OnSlotCalibration(bool start) { calibration_.Run(start); }
    // For a button whose property "channel" names the channel.
    void OnChannelReverse(bool bReverse);
    void OnClickedSBus();
    void OnUpdate(kiv_app::RealtimeModel* model);
    void OnUpdate(RECEIVER receiver);

private:
    static QString ButtonText(bool running) { return running ? tr("FINISH") : tr("START"); }

    void StyleStickBars();
    void ConnectSignals();
    RadioChoice<ReceiverType> ReceiverChoice() const;
    RadioChoice<CutOffType> CutOffChoice() const;
    void NumberSections();
    void RefreshModeMarks();

    Ui_ZODIR_NORMAL sections_{};
    Ui_ZODIR_CMS modeSwitch_{};
    StickMonitor monitor_;
    StickCalibration calibration_{Link()};
    bool lowEndIsAtti_ = false;
};

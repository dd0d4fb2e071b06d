#pragma once

#include "app/realtime_model.h"
#include "app/records/voltage_record.h"
#include "pages/forms/ui_voltage_page.h"
#include "pages/voltage_calibration_dialog.h"
#include "ui/framework/animation_form.h"

// The live battery voltage and the two levels of low-voltage protection. The pilot enters each
// level's voltage without load and one loss for both; the controller gets the loaded voltages.
class KivFormVoltage : public CAnimationForm, private Ui::VoltagePage {
    Q_OBJECT

public:
    KivFormVoltage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                   MissionCode mission, MissionCode defaultMission);

    void MarkChanged() override;
    void WriteForShown() override { OnEditedVoltage(); }
    void RequestForShown() override;
    void OnShown() override;
    void retranslate() override;

public slots:
    void OnEditedVoltage();
    void OnEditedOffset();
    void OnUIUpdate();
    void OnBatteryChanged(int index);
    void OnOffsetChanged(double v);
    void OnFirstNoLoadChanged(double v);
    void OnSecondNoLoadChanged(double v);
    void OnCalibration();
    void OnUpdate(kiv_app::RealtimeModel* realtimeModel);
    void OnUpdate(const VOLTAGE& voltage);

private:
    void MakeConnections();
    void ApplyConfiguration();
    void SetOwnTexts();
    void FillBatteryList();
    void SelectBattery(int cells);
    int SelectedCells() const { return cbBattery->currentData().toInt(); }

    // False when no battery type is selected; the record then keeps its cell count.
    bool GetVoltageFormGUI(VOLTAGE& record) const;
    VOLTAGE::Action ShownAction() const;
    void WriteRecord(const VOLTAGE& record);

    void ShowVoltages(const VOLTAGE& record);
    void ShowLiveVoltage();
    void EnableSettings(bool enabled);
    void DeriveLoadedVoltages(const char* cause);
    void ApplyCellLimits(int cells);
    void ResetVoltageRanges();
    void SetDefaultNoLoad(int cells);

    VoltageCalibrationDialog calibrationDialog_;
    // Stands in for the first level's choice on a controller without GPS.
    QLabel* fixedSafeguard_ = nullptr;

    VOLTAGE stored_;
    // Volts, as shown right after the stored record came.
    double firstNoLoadReference_ = 0;
    double secondNoLoadReference_ = 0;
    // What the second level returns to once the first is no longer below it.
    double chosenSecondNoLoad_ = 0;

    std::uint16_t liveMillivolts_ = 0;
    bool batteryConnected_ = false;
};

#pragma once

#include "pages/forms/ui_dlg_voltage_calibration.h"

#include <QDialog>

// Asks for the battery voltage that the pilot has measured, and accepts only a plausible one.
class VoltageCalibrationDialog : public QDialog {
    Q_OBJECT

public:
    explicit VoltageCalibrationDialog(QWidget* parent = nullptr);

    double volts() const { return ui_.sbCalibration->value(); }
    void setVolts(double volts) { ui_.sbCalibration->setValue(volts); }
    void showLiveVoltage(const QString& text) { ui_.CNTVOLTAGE->setText(text); }
    void retranslate() { ui_.retranslateUi(this); }

public slots:
    void OnCalibrationChanged(double v);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_DlgVoltageCalibration ui_;
};

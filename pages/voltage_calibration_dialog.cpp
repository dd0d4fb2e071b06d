#include "pages/voltage_calibration_dialog.h"

namespace {
constexpr double kTooLowVolts = 4.5;
constexpr double kTooHighVolts = 26.0;
} // namespace

VoltageCalibrationDialog::VoltageCalibrationDialog(QWidget* parent) : QDialog(parent)
{
    ui_.setupUi(this);
    connect(ui_.sbCalibration, &QDoubleSpinBox::valueChanged, this,
            &VoltageCalibrationDialog::OnCalibrationChanged);
}

void VoltageCalibrationDialog::OnCalibrationChanged(double v)
{
    ui_.pbOK->setEnabled(kTooLowVolts < v && v < kTooHighVolts);
}

void VoltageCalibrationDialog::showEvent(QShowEvent* event)
{
    showLiveVoltage(tr("DISCONNECTED"));
    OnCalibrationChanged(volts());
    QDialog::showEvent(event);
}

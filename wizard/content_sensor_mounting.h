#pragma once

#include "app/device_model.h"
#include "app/records/mount_record.h"
#include "ui/framework/animation_form.h"
#include "ui/framework/radio_choice.h"
#include "wizard/forms/ui_sensor_mounting.h"

// How the IMU is turned, and where it and the GPS antenna sit. A page or a step frames it.
class CContentSensorMounting : public CAnimationForm {
    Q_OBJECT

public:
    using CAnimationForm::CAnimationForm;

    void SetFromRecord(const kiv_app::DeviceModel* device);
    // For the controller models that report whether they have a GPS.
    void SetVariantShown(bool withoutGps);

    void MarkChanged() override;
    void FillPayload(CommandRecord* record) override;
    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;

public slots:
    void OnRequestDefault();
    void OnWrite();
    void OnCompare();

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host);

private:
    // One distance: its controls, and its place in a record.
    struct Axis {
        KivDoubleSpinBox* box;
        QLabel* label;
        float& metres;
    };

    void ConnectSignals();
    void InitVariant();
    void ShowGps(bool shown);
    std::array<Axis, 6> Axes(MountRecord& record) const;
    RadioChoice<MountRecord::Orientation> Orientations() const;

    Ui_SensorMounting form_{};
    MountRecord lastRead_;
};

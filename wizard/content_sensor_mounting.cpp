#include "wizard/content_sensor_mounting.h"

#include "app/global_cfg.h"

#include <cmath>

namespace {

using Orientation = MountRecord::Orientation;

constexpr float kCentimetresPerMetre = 100;
constexpr float kSameWithinMetres = 0.001F;

float MetresIn(const QDoubleSpinBox* box)
{
    return static_cast<float>(box->value()) / kCentimetresPerMetre;
}

} // namespace

void CContentSensorMounting::SetupContent(QWidget* host)
{
    form_.setupUi(host);
    ConnectSignals();
    InitVariant();
}

void CContentSensorMounting::RetranslateContent(QWidget* host)
{
    form_.retranslateUi(host);
    ShowGps(!form_.groupBox_6->isHidden());
}

std::array<CContentSensorMounting::Axis, 6> CContentSensorMounting::Axes(MountRecord& record) const
{
    return {{{form_.DSB_IMUx, form_.label, record.imu.x},
             {form_.DSB_IMUy, form_.label_2, record.imu.y},
             {form_.DSB_IMUz, form_.label_3, record.imu.z},
             {form_.DSB_GPSx, form_.label_5, record.gps.x},
             {form_.DSB_GPSy, form_.label_6, record.gps.y},
             {form_.DSB_GPSz, form_.label_7, record.gps.z}}};
}

RadioChoice<Orientation> CContentSensorMounting::Orientations() const
{
    return {{form_.RB_FRONT, Orientation::Forward},
            {form_.RB_BACK, Orientation::Backward},
            {form_.RB_LEFT, Orientation::Left},
            {form_.RB_RIGHT, Orientation::Right}};
}

void CContentSensorMounting::ConnectSignals()
{
    for (QAbstractButton* button : Orientations().buttons())
        connect(button, &QAbstractButton::clicked, this, &CContentSensorMounting::OnWrite);
    for (const Axis& axis : Axes(lastRead_)) {
        connect(axis.box, &KivDoubleSpinBox::edited, this, &CContentSensorMounting::OnWrite);
        connect(axis.box, &QDoubleSpinBox::valueChanged, this, &CContentSensorMounting::OnCompare);
    }
}

void CContentSensorMounting::InitVariant()
{
    ShowGps(GlobalCfg::instance()->hasGps);
}

void CContentSensorMounting::SetVariantShown(bool withoutGps)
{
    if (GlobalCfg::instance()->hasGps && withoutGps != form_.groupBox_6->isHidden())
        ShowGps(!withoutGps);
}

void CContentSensorMounting::ShowGps(bool shown)
{
    const GlobalCfg* cfg = GlobalCfg::instance();
    form_.groupBox_6->setVisible(shown);
    form_.label_4->setPixmap(QPixmap(shown ? cfg->mountingImage : cfg->mountingGpsImage));
}

void CContentSensorMounting::SetFromRecord(const kiv_app::DeviceModel* device)
{
    const auto showing = ShowingRecord();
    lastRead_ = MountRecord::read(ByteReader(device->mountBlock));
    Orientations().check(lastRead_.orientation);
    for (const Axis& axis : Axes(lastRead_))
        axis.box->setValue(axis.metres * kCentimetresPerMetre);
    MarkChanged();
}

void CContentSensorMounting::FillPayload(CommandRecord* record)
{
    MountRecord mount{.orientation = Orientations().checked().value_or(Orientation::Forward)};
    for (const Axis& axis : Axes(mount))
        axis.metres = MetresIn(axis.box);
    mount.write(requestData(record));
}

void CContentSensorMounting::MarkChanged()
{
    const Orientation chosen = Orientations().checked().value_or(Orientation::Forward);
    HighlightChoice(chosen == lastRead_.orientation, Orientations().buttons());
    for (const Axis& axis : Axes(lastRead_))
        HighlightWidget(std::abs(axis.metres - MetresIn(axis.box)) < kSameWithinMetres, axis.label);
}

void CContentSensorMounting::WriteForShown()
{
    Write(kProductId, CMDCLASS_MOUNT, MISSION_MOUNT);
}

void CContentSensorMounting::RequestForShown()
{
    Read(kProductId, CMDCLASS_MOUNT, MISSION_MOUNT);
}

void CContentSensorMounting::OnShown()
{
    Link().pollStatusOnly();
}

void CContentSensorMounting::OnRequestDefault()
{
    ReadFlagged(kProductId, CMDCLASS_MOUNT, DefaultMission());
}

void CContentSensorMounting::OnWrite()
{
    Write(kProductId, CMDCLASS_MOUNT, Mission());
}

void CContentSensorMounting::OnCompare()
{
    MarkChanged();
}

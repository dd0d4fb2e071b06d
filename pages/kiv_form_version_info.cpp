#include "pages/kiv_form_version_info.h"

#include "app/global_cfg.h"
#include "app/records/version_record.h"

KivFormVersionInfo::KivFormVersionInfo()
{
    setupUi(this);
    software_version->setText(GlobalCfg::instance()->softwareVersion);
}

void KivFormVersionInfo::ShowFirmwareVersion(const kiv_app::DeviceModel* device)
{
    const auto [imu, loader] = VersionRecord::read(ByteReader(device->versionBlock));
    loader_version->setText(
        tr("%1.%2.%3").arg(loader.major()).arg(loader.minor()).arg(loader.build()));
    imu_version->setText(QString::number(static_cast<std::int32_t>(imu)));
}

void KivFormVersionInfo::ShowDeviceVersion(const kiv_app::RealtimeModel* realtime)
{
    firmware_version->setText(realtime->firmwareText());
    // The model keeps one character for each byte, and a label would draw the padding as boxes.
    Plate_NO->setText(QString::fromUtf8(realtime->hardwareText.toLatin1()).remove(QChar::Null));
}

#pragma once

#include "app/device_model.h"
#include "app/mission_model.h"
#include "app/realtime_model.h"
#include "online/forms/ui_firmware_update_page.h"
#include "online/kiv_hex_server.h"
#include "online/kiv_upgrade_server.h"
#include "ui/framework/animation_form.h"

// The online upgrade: asks the controller and the server for their versions, downloads the image
// and hands it to the main window, ticking off each step.
class KivFormFirmwareUpdate : public CAnimationForm, public Ui::FirmwareUpdatePage {
    Q_OBJECT

public:
    KivFormFirmwareUpdate(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins);

    void WriteForShown() override {}
    void RequestForShown() override {}
    void OnShown() override;
    void retranslate() override { retranslateUi(Widget()); }

    void SetLoaderMode(bool inLoader) { loaderMode_ = inLoader; }
    void OnDeviceVersion(const kiv_app::DeviceModel* device, const kiv_app::RealtimeModel* status);
    void OnDeviceVersionUnknown();
    void OnUpgradeFinished();
    // As if the user had pressed EXIT.
    void Leave();

public slots:
    void OnUpgradeBegin();
    void OnCancel();
    void OnUpgradeError();
    void OnShowReleaseNotes();
    void OnTryAgain();
    void OnRefreshUSA();
    void OnRequestSrvInfoFinished(uint code);
    void OnRequestServerInformationTimeout();
    void OnDownloadHexSuccess();
    void OnDownloadHexTimeout();
    void OnDownloadProgress(qint64 done, qint64 total);
    void OnUpdateProgress(kiv_app::MissionModel* model);

signals:
    void SignalStartUpgrade(bool local, QIODevice& image);

private:
    void ResetSteps();
    void ShowBusy();
    void RestartAt(int mirror);
    void ShowDeviceVersion(Qt::CheckState result, const QString& version);
    void RequestServerInfo();
    void ShowNoInformation(Qt::CheckState server);
    void Download();
    void StopServers();
    bool UserConfirms() const;

    const QStringList mirrors_;
    int mirrorIndex_ = 0;
    KivUpgradeServer upgradeServer_{this};
    KivHexServer imageServer_{this};
    QTimer startTimer_;
    bool loaderMode_ = false;
    // An answer that comes after the page was left starts nothing.
    bool awaitingVersion_ = false;
};

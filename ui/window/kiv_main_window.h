#pragma once

#include "app/app_settings.h"
#include "app/views.h"
#include "online/internal_function_dialog.h"
#include "online/kiv_form_firmware_update.h"
#include "online/kiv_newsletter.h"
#include "pages/kiv_form_auto_pilot.h"
#include "pages/kiv_form_check.h"
#include "pages/kiv_form_gimbal.h"
#include "pages/kiv_form_tx_calibration.h"
#include "pages/kiv_form_tx_calibration_v4.h"
#include "pages/kiv_form_version_info.h"
#include "pages/kiv_form_voltage.h"
#include "ui/framework/kiv_changed_monitor.h"
#include "ui/framework/kiv_page_manager.h"
#include "ui/framework/kiv_tab_menu.h"
#include "ui/framework/kiv_wizard.h"
#include "ui/help/kiv_app_tolvar.h"
#include "ui/window/forms/ui_orvo_window.h"
#include "ui/window/progress_dialogs.h"
#include "updater/version_checker_unility.h"
#include "wizard/frame_center_set_page.h"
#include "wizard/frame_engine_page.h"
#include "wizard/frame_fbl_page.h"
#include "wizard/frame_mounting_page.h"
#include "wizard/frame_swashplate_page.h"
#include "wizard/frame_tail_gyro_page.h"
#include "wizard/kiv_form_step1.h"
#include "wizard/kiv_form_step2.h"
#include "wizard/kiv_form_step3.h"
#include "wizard/kiv_form_step4.h"
#include "wizard/kiv_form_step5.h"
#include "wizard/kiv_form_step6.h"
#include "wizard/kiv_form_step7.h"
#include "wizard/kiv_form_step8.h"
#include "wizard/kiv_form_step9.h"

#include <QFileDialog>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QTimer>

#include <map>
#include <optional>

class QTranslator;

// Tolvar's one window, and the owner of every page and dialog. Each group of functions below lies
// in the source file that its heading names.
class KivMainWindow : public QFrame, public Ui_ORVOWindow {
    Q_OBJECT

public:
    KivMainWindow(kiv_app::ModelRegistry* models, kiv_module::CoreLibrary* core,
                  kiv_module::PluginRegistry* plugins);
    ~KivMainWindow() override;

    // kiv_main_window.cpp
    void OnSkip();
    void OnSplashClosed();
    void OnAppClose();
    void ShowFirstPage();
    void SlotWizard();
    void SlotWizardExit();
    void OnUpgradeExit();

    // window_frame.cpp
    void CenterOnWindow(QWidget* window) const;

    // window_menus.cpp
    static void InstallChinese(QTranslator* translator);
    void SetTranslator(QTranslator* translator);
    void OnLanguageItemEnglish();
    void OnLanguageItemChinese();
    void OnMenuPopup();
    void OnMenuItemResetALL();
    void OnReadFlightLog();
    void OnVersion();
    void OnShowErrorCode();
    void SlotQuib();

    // window_parameters.cpp
    void OnRequestAll();
    void OnWriteAll();
    void DisableAllKnob();
    void OnWriteCurrentPage();
    void OnReadCurrentPage();

    // window_results.cpp
    void OnMissionStart(kiv_app::MissionModel* model);
    void OnMissionComplete(kiv_app::MissionModel* model);
    void OnMissionBreak(kiv_app::MissionModel* model);
    void OnMissionProgress(kiv_app::MissionModel* model);

    // window_status.cpp
    void OnStatus(kiv_app::RealtimeModel* model);
    void OnDeviceActivated();
    void OnErrorCodeAnimation();

    // window_backup.cpp
    void OnToolExport();
    void OnToolImport();
    void OnEppromModelUpdate(kiv_app::EppromModel* model);

    // window_firmware.cpp
    void OnUpgradeOnline();
    void OnInternal();
    void OnFirmwareUpgrade(bool local, QIODevice& image);

    // window_newsletter.cpp
    void OnNewsletterVersion(uint version);
    void OnNewsletterContext(const QByteArray& content);
    void OnNewsletterTimeout();
    void OnNewlyNewsletter();
    void OnShowNewsletter();

    // window_updates.cpp
    void OnCheckForUpdates();
    Brenlo::VersionCheckerUnility& Updater() { return updater_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct MenuPage {
        const char* name;
        QString icon;
        bool offered;
        CAnimationForm* page;
    };
    struct WizardStep {
        CAnimationForm* page;
        const char* menuEntry;
        bool offered;
    };
    struct MenuItem {
        // Null for a separator.
        const char* text;
        void (KivMainWindow::*slot)();
        bool offered;
    };
    // A firmware transfer under way.
    struct Flash {
        bool local;
        bool amongBlocks = false;
        bool interrupted = false;
    };
    using Widgets = QList<QWidget*>;
    using Outcomes = std::map<int, std::function<void()>>;

    // kiv_main_window.cpp
    void UpdateControls();
    const kiv_app::DeviceModel* Device() const;
    void LeaveWizard();

    // window_pages.cpp
    std::vector<CAnimationForm*> AllPages();
    std::vector<MenuPage> MenuPages();
    std::vector<WizardStep> WizardSteps();
    CAnimationForm* TransmitterPage();
    void BuildSideMenu();
    void BuildWizard();
    void StartContextHelp();
    void RegisterPages();

    // window_wiring.cpp
    void ConnectControls();
    void ConnectWizard();
    void ConnectViews();
    void ConnectRealtimeView();

    // window_frame.cpp
    void ApplyStyle();
    void ApplyModel3Skin();
    void FitPages();

    // window_menus.cpp
    void BuildToolMenus();
    void AttachMenu(QToolButton* button, const std::vector<MenuItem>& items);
    void retranslateMenus();
    void Retranslate();

    // window_parameters.cpp
    void ForgetParameters();
    bool ReadFirst();
    void AddCommand(ProductId productId, CmdClass cmdClass, bool write);
    bool ReadClasses(MissionCode mission, const std::vector<CmdClass>& classes);

    // window_results.cpp
    Outcomes Completions();
    Outcomes Breaks();
    void ReleaseMissionControls();
    void EndMission(const Outcomes& outcomes, int missionCode);
    void ShowResult(QMessageBox::Icon icon, const QString& text);
    void OnReadAllComplete();
    void ShowMounting();
    void ShowSwashplate();
    void ShowEngine();
    void ShowFlybarless();
    void ShowFlybarlessAdvanced();
    void OnFlybarlessComplete();
    void ShowTailGyro();
    void ShowServoType();
    void OnTailGyroRead();
    void ShowCenterSet();
    void ShowReceiver();
    void OnReceiverComplete();
    void ShowGpsLite();
    void ShowVersions();
    void OnVoltageTestAccepted();
    void ShowReversedChannels();
    void ShowAutoPilot();
    void OnAutoPilotComplete();
    void ShowGimbal();
    void ShowVoltage();
    void OnBootPingComplete();
    void OnBootPingBreak();
    void OnBreakComplete();
    void OpenForController(bool inLoader);
    void OnFlightLogComplete();
    void OnModelSwitchComplete();

    // window_status.cpp
    void ShowOnline();
    void ShowOffline();
    void ShowStatusTexts();
    void ShowGpsVariant(bool withoutGps);
    void ShowErrorIndicator(unsigned char code);
    void StopErrorAnimation();
    void BlinkBusyLed(bool& lit);
    void SendBootPing();
    void CheckFirmwareVersion(unsigned char major, unsigned char minor, unsigned char build);
    void CheckFirmwareVersion();
    void SetVersionRefused(bool refused);

    // window_backup.cpp
    void ConnectBackup();
    QString AskForConfigFile(QFileDialog::AcceptMode mode);
    QString AskForExportFile();
    bool RunBehindDialog(QDialog& progress, MissionCode mission,
                         const std::vector<Request>& requests);
    void OnExportComplete();
    void OnExportBreak();
    void OnImportComplete();
    void OnImportBreak();

    // window_firmware.cpp
    void ConnectFirmware();
    bool Upgrading() const;
    void OnFirmwareProgress(kiv_app::MissionModel* model);
    void OnLinkLost();
    void EndFlash();
    void OnFirmwareComplete();
    void OnFirmwareBreak();

    // window_newsletter.cpp
    void ConnectNewsletter();
    void RequestNewsletterVersion();
    bool RequestNewsletterFile();

    // window_updates.cpp
    void CheckUpdatesOnce();
    void CheckUpdates(bool withMessages);

    kiv_app::ModelRegistry* models_;
    kiv_module::CoreLibrary* core_;
    kiv_module::PluginRegistry* plugins_;
    Requester link_{core_, plugins_};
    AppSettings settings_;

    kiv_app::EppromModel eppromModel_;
    KivEppromView eppromView_{this};
    kiv_app::MissionModel missionModel_;
    KivMissionView missionView_{this};
    kiv_app::RealtimeModel realtimeModel_;
    KivRealtimeView realtimeView_{this};

    // A scene deletes the items still in it, so the pages must go before it does.
    QGraphicsScene menuScene_;
    QGraphicsScene pageScene_;
    QGraphicsScene helpScene_;

    CFrameMountingPage mountingPage_{core_, plugins_, MISSION_MOUNT, MISSION_MOUNT};
    CFrameSwashplatePage swashplatePage_{core_, plugins_, MISSION_SWASH, MISSION_SWASH};
    CFrameFBLPage flybarlessPage_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    CFrameEnginePage enginePage_{core_, plugins_, MISSION_ENGINE, MISSION_ENGINE};
    CFrameTailGyroPage tailGyroPage_{core_, plugins_, MISSION_TAILGYRO, MISSION_TAILGYRO};
    CFrameCenterSetPage centerSetPage_{core_, plugins_, MISSION_CENTERSET, MISSION_CENTERSET};
    KivFormTxCalibration txPage_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormTxCalibrationV4 receiverPage_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormAutoPilot autoPilotPage_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormCheck checkPage_{core_, plugins_};
    KivFormGimbal gimbalPage_{core_, plugins_, MISSION_GIMBAL, MISSION_GIMBAL};
    KivFormVoltage voltagePage_{core_, plugins_, MISSION_VOLTAGE, MISSION_VOLTAGE};

    KivFormStep1 step1_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormStep2 step2_{core_, plugins_, MISSION_MOUNT, MISSION_MOUNT};
    KivFormStep3 step3_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormStep4 step4_{core_, plugins_, MISSION_SWASH, MISSION_SWASH};
    KivFormStep5 step5_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormStep6 step6_{core_, plugins_, MISSION_TAILGYRO, MISSION_TAILGYRO};
    KivFormStep7 step7_{core_, plugins_, MISSION_ENGINE, MISSION_ENGINE};
    KivFormStep8 step8_{core_, plugins_, MISSION_NONE, MISSION_NONE};
    KivFormStep9 step9_{core_, plugins_, MISSION_NONE, MISSION_NONE};

    KivFormVersionInfo versionDialog_;

    // Never shown; a click on it opens the firmware page.
    QPushButton firmwareTrigger_;
    KivFormFirmwareUpdate firmwarePage_{core_, plugins_};
    InternalFunctionDialog localUpgrade_{&settings_};
    // From the moment it is asked for; its opacity would say so only after the fade.
    bool firmwarePageOpen_ = false;
    std::optional<Flash> flash_;

    KivExportProgressDialog exportDialog_;
    KivImportProgressDialog importDialog_;
    QString exportFileName_;
    // Made at the first export or import and kept, as Qt never gives back part of what a new file
    // dialog takes.
    std::optional<QFileDialog> configDialog_;

    KivTabMenu tabMenu_;
    KivPageManager pageManager_;
    KivWizard wizard_;
    KivChangedMonitor changedMonitor_;
    KivAppTolvar contextHelp_;

    KivNewsletter newsletter_{this};
    QTimer newsletterTimer_{this};
    // As the server announced it in this run.
    std::optional<uint> newsletterVersion_;
    Brenlo::VersionCheckerUnility updater_{true, true};
    bool updatesChecked_ = false;

    const Outcomes completions_ = Completions();
    const Outcomes breaks_ = Breaks();

    QList<QAction*> menuActions_;
    QTimer errorTimer_;
    QTranslator* translator_ = nullptr;
    // "en" or "cn" once the user has chosen a language in this run.
    QString languageCode_;
    // From the window's corner to the cursor, while the title bar is held.
    std::optional<QPoint> dragOffset_;
    int versionMismatches_ = 0;
    bool versionRefused_ = false;
    bool missionRunning_ = false;
    bool readingAll_ = false;
    // Reading everything was asked for while another transaction ran.
    bool readAllOwed_ = false;
    bool allRead_ = false;
    bool wizardMode_ = false;
    bool everShown_ = false;
    bool statusReported_ = false;
    bool statusLedLit_ = false;
    bool progressLedLit_ = false;
};

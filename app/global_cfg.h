#pragma once

#include "common/cmd_class.h"
#include "common/singleton.h"

#include <QObject>
#include <QString>

// The compiled-in configuration: identity, feature switches, servers and the frame's artwork.
class GlobalCfg : public QObject, public singleton<GlobalCfg> {
    Q_OBJECT

public:
    GlobalCfg();

    // Translates the paths of the pictures that may differ by language.
    void setMountingImages();

    // Controller models 2 and 3 have fixed flight modes, and report whether they have a GPS.
    bool isModel2Or3() const { return controllerModel == 2 || controllerModel == 3; }

    int pluginFlag = 1;
    quint16 crcSeed = 0x4503;
    CmdClass heartbeatClass = BOOTPING;

    int hasFlightLog = 1;
    int hasDisableKnobs = 1;
    int hasFactoryReset = 1;
    int hasGimbal = 1;
    int hasNewsletter = 1;
    int hasGpsLite = 0;
    int hasTxCalibration = 1;
    int hasTxChannelsA = 1;
    int hasTxChannelsB = 1;
    int hasTxCalibrationV4 = 0;
    int v4Option1 = 0;
    int v4Option2 = 0;
    int v4Option3 = 0;
    int v4Option4 = 0;
    int v4Option5 = 0;
    int v4Option6 = 0;
    int hasKnobs = 1;
    quint8 flybarlessLimit = 0;
    int reserved5C = 1;
    int hasNotch = 1;
    int hasCenterPos = 1;
    int hasFailSafeVariant = 1;
    QString mountingImage;
    QString mountingGpsImage;
    int hasEngine = 1;
    int hasGovernor = 1;
    int hasVoltage = 0;
    int voltageMinimum = 2;
    QString voltageImage;
    int hasGps = 1;
    int checkVersion = 1;

    QString productKey = "SorvekTolvar";
    ProductId productId = kProductId;
    int controllerModel = 1;
    int versionMajor = 2;
    int versionMinor = 4;
    int versionBuild = 1;
    QString softwareVersion = "2.4";

    int configFileVersion = 20110818;
    int configBlockCount = 32;
    QString configFileSuffix = "orvo";

    QString newsletterUrl;
    QString versionQueryUrl;
    QString linksUrl;
    QString upgradeUrl;
    QString upgradeGetUrl;
    // The bases of the two places to download firmware from. Each ends with a slash.
    QString webUrl;
    QString mirrorUrl;

    QString translationFile = ":/png/Resources/tolvar_zh.qm";
    QString logoImage = ":/png/Resources/frame/Logo_zvk.png";
    int showLogo = 1;
    QString splashImage = ":/background/Resources/splash_background_zvk.png";
    QString skipNormalImage;
    QString skipFocusImage;

    QString titleStyle = "background-image: url(:/png/Resources/frame/title.png);";
    QString toolbarStyle = "background-image: url(:/png/Resources/frame/toolbar_background.PNG);";
    QString menuPanelStyle =
        "background-image: url(:/png/Resources/frame/menuPanel_background.PNG);";
    QString statusStyle =
        ".QWidget { background-image: url(:/png/Resources/frame/status_background.png); }";

    struct ButtonImages {
        QString normal, focus, disabled;
    };
    ButtonImages scrollUpImages{":/png/Resources/frame/menu_scroll_up_normal.PNG",
                                ":/png/Resources/frame/menu_scroll_up_focus.PNG",
                                ":/png/Resources/frame/menu_scroll_up_disabled.PNG"};
    ButtonImages scrollDownImages{":/png/Resources/frame/menu_scroll_down_normal.PNG",
                                  ":/png/Resources/frame/menu_scroll_down_focus.PNG",
                                  ":/png/Resources/frame/menu_scroll_down_disabled.PNG"};
    ButtonImages closeImages{":/png/Resources/frame/CloseBtn_Normal.PNG",
                             ":/png/Resources/frame/CloseBtn_Focus.PNG",
                             ":/png/Resources/frame/CloseBtn_Disable.PNG"};
    ButtonImages minimiseImages{":/png/Resources/frame/MinBtn_Normal.PNG",
                                ":/png/Resources/frame/MinBtn_Focus.PNG",
                                ":/png/Resources/frame/MinBtn_Disable.PNG"};

    QString ledBlue = ":/png/Resources/masterLED_blue.png";
    QString ledBlueGray = ":/png/Resources/masterLED_blue_gray.png";
    QString ledGreen = ":/png/Resources/masterLED_green.png";
    QString ledRed = ":/png/Resources/masterLED_red.png";

    QString menuButtonSelectedImage = ":/png/Resources/frame/menuBtn_background_selected.png";
    QString menuButtonImage = ":/png/Resources/frame/menuBtn_background.png";

    QString mountingIcon = ":/png/Resources/frame/mounting.png";
    QString flybarlessIcon = ":/png/Resources/frame/flybarless.png";
    QString swashplateIcon = ":/png/Resources/frame/swashpalte.png";
    QString tailGyroIcon = ":/png/Resources/frame/tailgyro.png";
    QString engineIcon = ":/png/Resources/frame/engine.png";
    QString calibrationIcon = ":/png/Resources/frame/calibration.png";
    QString checkIcon = ":/png/Resources/frame/check.png";
    QString autoPilotIcon = ":/png/Resources/frame/autopilot.png";
    QString centerSetIcon = ":/png/Resources/frame/CenterSetting.png";
    QString voltageIcon = ":/png/Resources/frame/voltage.png";
    QString gimbalIcon = ":/png/Resources/frame/Gimbal.png";
};

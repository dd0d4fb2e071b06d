#include "app/global_cfg.h"
#include "ui/window/kiv_main_window.h"

namespace {

constexpr int kReleaseListPort = 8080;
constexpr int kPortOfUrl = -1;

} // namespace

void KivMainWindow::OnCheckForUpdates()
{
    CheckUpdates(true);
}

void KivMainWindow::CheckUpdatesOnce()
{
    if (!std::exchange(updatesChecked_, true))
        CheckUpdates(false);
}

void KivMainWindow::CheckUpdates(bool withMessages)
{
    if (withMessages) {
        updater_.enableErrorShow();
        updater_.mChecker.enableNotify(true);
    }
    const GlobalCfg& cfg = *GlobalCfg::instance();
    const QString firmware = realtimeModel_.online ? realtimeModel_.firmwareText() : tr("N/A");
    updater_.checkUpdates(cfg.versionQueryUrl, cfg.softwareVersion, firmware, cfg.linksUrl,
                          languageCode_, kReleaseListPort, kPortOfUrl);
}

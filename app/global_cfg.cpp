#include "app/global_cfg.h"

namespace {

QString urlUnder(QString base, const char* path)
{
    if (!base.endsWith('/'))
        base += '/';
    return base + path;
}

} // namespace

GlobalCfg::GlobalCfg()
    : newsletterUrl(urlUnder(TOLVAR_UPDATE_SERVER, "newsletter/sorvek/")),
      versionQueryUrl(urlUnder(TOLVAR_UPDATE_SERVER, "sorvekupgrade/get/version.php")),
      linksUrl(urlUnder(TOLVAR_WEB_SERVER, "links/sorvek.php")),
      upgradeUrl(urlUnder(TOLVAR_UPDATE_SERVER, "SorvekUpgrade/")),
      upgradeGetUrl(urlUnder(TOLVAR_UPDATE_SERVER, "SorvekUpgrade/Get/")),
      webUrl(urlUnder(TOLVAR_WEB_SERVER, "")), mirrorUrl(urlUnder(TOLVAR_DOWNLOAD_MIRROR, ""))
{
    setMountingImages();
}

void GlobalCfg::setMountingImages()
{
    mountingImage = tr(":/png/Resources/Mounting1.png");
    mountingGpsImage = tr(":/png/Resources/MountingGPS1.png");
    skipNormalImage = tr(":/background/Resources/skip_normal.png");
    skipFocusImage = tr(":/background/Resources/skip_focus.png");
}

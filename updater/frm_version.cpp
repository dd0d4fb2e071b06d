#include "updater/frm_version.h"

#include <QUrl>

frmVersion::frmVersion(QWidget* parent) : QDialog(parent)
{
    ui_.setupUi(this);
}

void frmVersion::setVersions(const QString& curSoft, const QString& curFirm,
                             const QString& curNewFirm, const QString& newSoft,
                             const QString& newFirm)
{
    ui_.lbCurSoft->setText(curSoft);
    ui_.lbCurFirm->setText(curFirm);
    ui_.lbCurNewFirm->setText(curNewFirm);
    ui_.lbNewSoft->setText(newSoft);
    ui_.lbNewFirm->setText(newFirm);
}

void frmVersion::setLink(const QString& url)
{
    const QString address = url.trimmed();
    const QString scheme = QUrl(address).scheme();
    ui_.lbLink->setVisible(mShowLink && (scheme == "http" || scheme == "https"));
    ui_.lbLink->setText(
        QString("<a href=\"%1\">%2</a>")
            .arg(address.toHtmlEscaped(), tr("Click here to download latest Tolvar")));
}

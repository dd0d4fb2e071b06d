#pragma once

#include "updater/forms/ui_frm_version.h"

#include <QDialog>

// Shows the running and the latest versions, and where to download the latest.
class frmVersion : public QDialog {
    Q_OBJECT

public:
    explicit frmVersion(QWidget* parent);

    void setVersions(const QString& curSoft, const QString& curFirm, const QString& curNewFirm,
                     const QString& newSoft, const QString& newFirm);
    // The URL comes from the server and is opened by the desktop, so only a web address is shown.
    void setLink(const QString& url);

    bool mShowLink = true;

private:
    Ui::frmVersion ui_;
};

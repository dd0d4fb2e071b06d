#pragma once

#include "app/mission_model.h"
#include "online/forms/ui_internal_upgrade_dialog.h"
#include "ui/widgets/drop_area.h"

#include <QDialog>
#include <QFile>

class AppSettings;

// The local upgrade: takes a dropped firmware file and hands it to the main window.
class InternalFunctionDialog : public QDialog, public Ui::InternalUpgradeDialog {
    Q_OBJECT

public:
    explicit InternalFunctionDialog(AppSettings* settings);

    void Retranslate();
    // The transfer has completed or broken. Closes the dialog, if it is open.
    void OnUpgradeEnded();

public slots:
    void SlotUPDATE();
    void SlotCancel();
    void OnUpdateFile(const QString& filePath);
    void OnUpdateProgress(kiv_app::MissionModel* model);

signals:
    void SignalStartUpgrade(bool local, QIODevice& image);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPath();

    QFile imageFile_;
    QString path_;
    DropArea dropArea_;
    AppSettings* settings_;
    bool transferring_ = false;
};

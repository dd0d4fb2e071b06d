#include "online/internal_function_dialog.h"

#include "app/app_settings.h"
#include "app/mission_code.h"

#include <QMessageBox>
#include <QMimeData>

using Dialog = InternalFunctionDialog;

InternalFunctionDialog::InternalFunctionDialog(AppSettings* settings) : settings_(settings)
{
    setupUi(this);
    dropArea_.setMinimumHeight(30);
    gridLayout_2->addWidget(&dropArea_, 3, 0, 1, 3);

    connect(PB_UPDATE, &QPushButton::clicked, this, &Dialog::SlotUPDATE);
    connect(PB_CLOSE, &QPushButton::clicked, this, &Dialog::SlotCancel);
    connect(&dropArea_, &DropArea::dropFile, this, &Dialog::OnUpdateFile);
    // A drag that moves on leaves the prompt behind, in place of the file that UPDATE would send.
    connect(&dropArea_, &DropArea::changed, this, [this](const QMimeData* dragged) {
        if (!dragged)
            ShowPath();
    });
}

void InternalFunctionDialog::showEvent(QShowEvent* event)
{
    PB_CLOSE->setEnabled(true);
    path_ = settings_->internalHex();
    ShowPath();
    label_4->hide();
    progressBar->hide();
    Warnning->clear();
    QDialog::showEvent(event);
}

void InternalFunctionDialog::ShowPath()
{
    const QSignalBlocker quiet(dropArea_);
    dropArea_.clear();
    if (!path_.isEmpty())
        dropArea_.setText(path_);
    PB_UPDATE->setEnabled(!path_.isEmpty() && !transferring_);
}

void InternalFunctionDialog::Retranslate()
{
    retranslateUi(this);
    ShowPath();
}

void InternalFunctionDialog::OnUpdateFile(const QString& filePath)
{
    path_ = filePath;
    settings_->setInternalHex(filePath);
    ShowPath();
}

void InternalFunctionDialog::SlotUPDATE()
{
    path_.replace('\\', '/').remove('\n');
    imageFile_.close();
    imageFile_.setFileName(path_);
    if (!imageFile_.open(QIODevice::ReadOnly)) {
        QMessageBox::question(nullptr, tr("Error"), tr("Open Hex File Failed."), QMessageBox::Ok,
                              QMessageBox::NoButton);
        return;
    }
    transferring_ = true;
    ShowPath();
    emit SignalStartUpgrade(true, imageFile_);
}

void InternalFunctionDialog::OnUpdateProgress(kiv_app::MissionModel* model)
{
    if (!model || model->missionCode != MISSION_FIRMWARE)
        return;
    label_4->show();
    progressBar->show();
    progressBar->setMaximum(static_cast<int>(model->total));
    progressBar->setValue(static_cast<int>(model->done));
}

void InternalFunctionDialog::OnUpgradeEnded()
{
    transferring_ = false;
    accept();
}

void InternalFunctionDialog::SlotCancel()
{
    imageFile_.close();
    reject();
}

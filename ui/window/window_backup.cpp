#include "app/config_file.h"
#include "app/global_cfg.h"
#include "app/logging.h"
#include "app/transfer_requests.h"
#include "ui/window/kiv_main_window.h"

#include <QLineEdit>

using kiv_app::EppromState;
using Window = KivMainWindow;

namespace {

ConfigFile OurConfigFile()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    return {cfg.configFileVersion, cfg.versionMajor, cfg.versionMinor};
}

} // namespace

void KivMainWindow::ConnectBackup()
{
    connect(DPB_SAVE, &QPushButton::clicked, this, &Window::OnToolExport);
    connect(DPB_OPEN, &QPushButton::clicked, this, &Window::OnToolImport);

    constexpr auto kChanged = &KivEppromView::UM_NOTIFY;
    connect(&eppromView_, kChanged, &exportDialog_, &KivExportProgressDialog::OnEppromUpdate);
    connect(&eppromView_, kChanged, &importDialog_, &KivImportProgressDialog::OnEppromUpdate);
    connect(&eppromView_, kChanged, this, &Window::OnEppromModelUpdate);
}

// Empty when the user cancels.
QString KivMainWindow::AskForConfigFile(QFileDialog::AcceptMode mode)
{
    const QString suffix = GlobalCfg::instance()->configFileSuffix;
    if (!configDialog_) {
        configDialog_.emplace();
        configDialog_->setViewMode(QFileDialog::Detail);
        configDialog_->setDefaultSuffix(suffix);
    }
    QFileDialog& dialog = *configDialog_;
    dialog.setAcceptMode(mode);
    // Each of these costs the dialog memory, so it is made only on a change: the filter's with the
    // language, the folder's after the user went elsewhere.
    if (const QString filter = tr("Config(*.%1)").arg(suffix);
        dialog.nameFilters() != QStringList{filter})
        dialog.setNameFilter(filter);
    if (const QString folder = QCoreApplication::applicationDirPath();
        dialog.directory().absolutePath() != folder)
        dialog.setDirectory(folder);
    // It would offer the last name typed; each use begins empty, as the first did.
    if (auto* name = dialog.findChild<QLineEdit*>("fileNameEdit"))
        name->clear();
    CenterOnWindow(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

// The file dialog has asked only about the name as it was typed.
QString KivMainWindow::AskForExportFile()
{
    const QString suffix = GlobalCfg::instance()->configFileSuffix;
    QString chosen = AskForConfigFile(QFileDialog::AcceptSave);
    if (chosen.isEmpty() || QFileInfo(chosen).suffix() == suffix)
        return chosen;
    const QFileInfo file(chosen + '.' + suffix);
    if (!file.isFile())
        return file.filePath();
    QMessageBox question(QMessageBox::Warning, windowTitle(),
                         tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes ? file.filePath() : QString();
}

// No event loop may run between sending and exec(): an outcome that came then would find no dialog
// to close.
bool KivMainWindow::RunBehindDialog(QDialog& progress, MissionCode mission,
                                    const std::vector<Request>& requests)
{
    if (!link_.sendBatch(mission, requests))
        return false;
    CenterOnWindow(&progress);
    progress.exec();
    return true;
}

void KivMainWindow::OnToolExport()
{
    exportFileName_ = AskForExportFile();
    if (exportFileName_.isEmpty())
        return;
    eppromModel_.beginTransfer(EppromState::Exporting);
    const auto requests = exportRequests(GlobalCfg::instance()->configBlockCount);
    if (!RunBehindDialog(exportDialog_, MISSION_EXPORT, requests))
        OnExportBreak();
}

// core takes any reply with the right id for an answer, so only the model knows what has come.
void KivMainWindow::OnExportComplete()
{
    if (!eppromModel_.exported.all() || !OurConfigFile().save(exportFileName_, eppromModel_.image))
        return OnExportBreak();
    exportDialog_.accept();
    ShowResult(QMessageBox::Information, tr("Export Complete"));
}

void KivMainWindow::OnExportBreak()
{
    exportDialog_.accept();
    ShowResult(QMessageBox::Critical, tr("Export Break"));
}

void KivMainWindow::OnToolImport()
{
    const QString chosen = AskForConfigFile(QFileDialog::AcceptOpen);
    if (chosen.isEmpty())
        return;
    const auto image = OurConfigFile().load(chosen);
    if (!image) {
        logFailure(L"Configuration file version mismatch\n");
        return ShowResult(QMessageBox::Warning, tr("Configuration file version mismatch"));
    }

    eppromModel_.beginTransfer(EppromState::Importing);
    const auto requests = importRequests(GlobalCfg::instance()->configBlockCount, *image);
    if (!RunBehindDialog(importDialog_, MISSION_IMPORT, requests))
        OnImportBreak();
}

void KivMainWindow::OnImportComplete()
{
    if (eppromModel_.state != EppromState::Importing || !eppromModel_.imported.all())
        return OnImportBreak();
    importDialog_.accept();
    ShowResult(QMessageBox::Information, tr("Import Complete"));
    OnRequestAll();
}

// Some blocks may have gone in, and the pages have to show what the controller now holds.
void KivMainWindow::OnImportBreak()
{
    importDialog_.accept();
    ShowResult(QMessageBox::Critical, tr("Import Break"));
    if (realtimeModel_.online)
        OnRequestAll();
}

void KivMainWindow::OnEppromModelUpdate(kiv_app::EppromModel* model)
{
    if (!model)
        return;
    if (model->state == EppromState::Exporting) {
        logDevice(L"[Exporting] Total:%d Done:%d\n", model->total, model->exportPosition);
    } else if (model->state == EppromState::Importing) {
        logDevice(L"[importing] Total:%d Done:%d\n", model->total, model->importPosition);
    } else if (model->state == EppromState::ImportRefused) {
        logFailure(L"[importing] break\n");
        link_.sendBatch(MISSION_IMPORT_BREAK, {});
    }
}

#pragma once

#include "app/epprom_model.h"
#include "ui/window/forms/ui_export_progress_dialog.h"
#include "ui/window/forms/ui_import_progress_dialog.h"

#include <QDialog>

// Shows how far a configuration transfer has come. Only the transfer's outcome closes it.
template <typename Form>
class KivProgressDialog : public QDialog, public Form {
public:
    explicit KivProgressDialog(QWidget* parent = nullptr) : QDialog(parent)
    {
        Form::setupUi(this);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

    void Retranslate() { Form::retranslateUi(this); }
    // Escape would let the user change parameters in the middle of the transfer.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override
    {
        Form::progressBar->setRange(0, 100);
        Form::progressBar->setValue(0);
        QDialog::showEvent(event);
    }

    void ShowBlockDone(std::uint32_t address, int total)
    {
        Form::progressBar->setMaximum(total);
        Form::progressBar->setValue(static_cast<int>(address + kiv_app::EppromModel::kBlockSize));
    }
};

class KivExportProgressDialog : public KivProgressDialog<Ui::ExportProgressDialog> {
    Q_OBJECT

public:
    using KivProgressDialog::KivProgressDialog;

    void OnEppromUpdate(kiv_app::EppromModel* model)
    {
        if (model && model->state == kiv_app::EppromState::Exporting)
            ShowBlockDone(model->exportPosition, model->total);
    }
};

class KivImportProgressDialog : public KivProgressDialog<Ui::ImportProgressDialog> {
    Q_OBJECT

public:
    using KivProgressDialog::KivProgressDialog;

    void OnEppromUpdate(kiv_app::EppromModel* model)
    {
        if (model && model->state == kiv_app::EppromState::Importing)
            ShowBlockDone(model->importPosition, model->total);
    }
};

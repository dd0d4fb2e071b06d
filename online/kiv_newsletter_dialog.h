#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class newsletterDialog;
}

// Shows the stored newsletter. Building the first one starts the web engine. The pages are
// downloaded, so they run no scripts and read no local file outside the newsletter folder.
class KivNewsletterDialog : public QDialog {
    Q_OBJECT

public:
    explicit KivNewsletterDialog(QWidget* parent = nullptr);
    ~KivNewsletterDialog() override;

    void SetPage(const QUrl& page);

private:
    std::unique_ptr<Ui::newsletterDialog> ui_;
};

#pragma once

#include "pages/forms/ui_error_code_form.h"

#include <QDialog>

// Explains the controller's error codes, and what to do about each.
class KivFormErrorCode : public QDialog {
    Q_OBJECT

public:
    KivFormErrorCode();

private:
    Ui_ErrorCodeForm ui_{};
};

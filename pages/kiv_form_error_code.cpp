#include "pages/kiv_form_error_code.h"

namespace {
constexpr int kSolutionColumn = 1;
// Keeps each step of a solution on one line.
constexpr int kSolutionWidth = 220;
} // namespace

KivFormErrorCode::KivFormErrorCode()
{
    ui_.setupUi(this);
    ui_.ErrorCodeList->setColumnWidth(kSolutionColumn, kSolutionWidth);
}

#include "ui/widgets/atti_control.h"

#include "ui/widgets/picture_button.h"

void AttiControl::SetButtons(PictureButton* left, PictureButton* right)
{
    left_ = left;
    right_ = right;
}

void AttiControl::UpdateControl()
{
    if (hasButtons())
        showState(leftHighlight_, rightHighlight_);
}

void AttiControl::DisableControl()
{
    if (!hasButtons())
        return;
    showState(leftActive_, rightActive_);
    left_->setEnabled(false);
    right_->setEnabled(false);
}

void AttiControl::select(Selection half)
{
    if (!hasButtons())
        return;
    state_ = state_ >= kNone && state_ <= kRight ? half : kNone;
    UpdateControl();
}

void AttiControl::showState(const QPixmap& leftSelected, const QPixmap& rightSelected)
{
    left_->setBackground(state_ == kLeft ? leftSelected : leftGray_);
    right_->setBackground(state_ == kRight ? rightSelected : rightGray_);
    left_->update();
    right_->update();
}

#include "ui/widgets/kiv_spin_box.h"

#include "ui/widgets/confirm_key.h"

void KivSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    QSpinBox::keyPressEvent(event);
    if (isConfirmKey(*event))
        emit edited();
    else
        emit manualModify();
}

void KivSpinBox::wheelEvent(QWheelEvent* event)
{
    QSpinBox::wheelEvent(event);
    emit manualModify();
}

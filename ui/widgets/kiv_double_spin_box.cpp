#include "ui/widgets/kiv_double_spin_box.h"

#include "ui/widgets/confirm_key.h"

void KivDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())
        return;
    QDoubleSpinBox::keyPressEvent(event);
    if (isConfirmKey(*event))
        emit edited();
}

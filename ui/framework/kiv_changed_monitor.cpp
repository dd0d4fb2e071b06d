#include "ui/framework/kiv_changed_monitor.h"

#include "ui/framework/animation_form.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

template <typename Control, typename Signal>
void KivChangedMonitor::Watch(CAnimationForm* page, Signal signal)
{
    for (Control* control : page->Widget()->findChildren<Control*>())
        connect(control, signal, this, &KivChangedMonitor::SlotTrigger);
}

void KivChangedMonitor::Register(CAnimationForm* page)
{
    Watch<QSpinBox>(page, &QSpinBox::valueChanged);
    Watch<QDoubleSpinBox>(page, &QDoubleSpinBox::valueChanged);
    Watch<QComboBox>(page, &QComboBox::currentIndexChanged);
    Watch<QPushButton>(page, &QPushButton::clicked);
    Watch<QRadioButton>(page, &QRadioButton::clicked);
    pages_.append(page);
}

void KivChangedMonitor::SlotTrigger()
{
    const auto* control = qobject_cast<QWidget*>(sender());
    for (CAnimationForm* page : pages_) {
        if (page->Widget()->isAncestorOf(control))
            page->MarkChanged();
    }
}

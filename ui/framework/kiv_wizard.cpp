#include "ui/framework/kiv_wizard.h"

#include "ui/framework/kiv_tab_menu.h"

void KivWizard::Add(KivWizardItem* item)
{
    item->SetIndex(static_cast<int>(items_.size()));
    items_.append(item);
}

void KivWizard::Restart()
{
    GoTo(0);
}

void KivWizard::SLOTWizardNext()
{
    if (current_ + 1 < items_.size())
        GoTo(current_ + 1);
    else
        emit SignalFinished();
}

void KivWizard::SLOTWizardBack()
{
    GoTo(current_ - 1);
}

void KivWizard::GoTo(int index)
{
    if (KivWizardItem* item = items_.value(index)) {
        current_ = index;
        item->Click();
    }
}

KivWizardItem::KivWizardItem(KivWizard* wizard, KivTabMenu* menu) : QObject(wizard), menu_(menu)
{
    connect(&trigger_, &QPushButton::clicked, this, &KivWizardItem::SlotHookButton);
}

void KivWizardItem::SlotHookButton()
{
    menu_->SelectItem(index_);
}

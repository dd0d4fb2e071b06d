#include "ui/framework/kiv_tab_menu.h"

#include "ui/framework/kiv_form_menu_button.h"

#include <QGraphicsScene>
#include <QPropertyAnimation>
#include <QSignalTransition>

namespace {

constexpr int kItemsPerPage = 6;
constexpr QSizeF kItemSize{85, 62};
// Left of what the view shows.
constexpr QPointF kParked{-100, 186};

QRectF SlotGeometry(int slot)
{
    if (slot < 0 || slot >= kItemsPerPage)
        return {kParked, kItemSize};
    return {QPointF(0, slot * kItemSize.height()) - KivFormMenuButton::kInset, kItemSize};
}

} // namespace

void KivTabMenu::Start()
{
    for (KivFormMenuButton* item : items_)
        scene_->addItem(item);

    auto* group = new QState(&machine_);
    group->setObjectName("group");
    group->setInitialState(AddMenuPage(0, group));
    for (int first = kItemsPerPage; first < items_.size(); first += kItemsPerPage)
        AddMenuPage(first, group);
    machine_.setInitialState(group);
    machine_.start();
}

QState* KivTabMenu::AddMenuPage(int first, QState* group)
{
    auto* state = new QState(group);
    auto* transition =
        group->addTransition(&triggers_.emplace_back(), &QPushButton::clicked, state);
    for (int position = 0; position < items_.size(); ++position) {
        state->assignProperty(items_[position], "geometry", SlotGeometry(position - first));
        transition->addAnimation(new QPropertyAnimation(items_[position], "geometry", transition));
    }
    return state;
}

KivFormMenuButton* KivTabMenu::ItemByName(const QString& name) const
{
    const auto item = std::ranges::find(items_, name, &QObject::objectName);
    return item == items_.end() ? nullptr : *item;
}

QPushButton* KivTabMenu::ButtonByName(const QString& name) const
{
    const KivFormMenuButton* item = ItemByName(name);
    return item ? item->DPB_BUTTON : nullptr;
}

void KivTabMenu::SetCaption(const QString& name, const QString& text)
{
    if (KivFormMenuButton* item = ItemByName(name))
        item->Label_Caption->setText(text);
}

void KivTabMenu::SelectItem(int index)
{
    for (KivFormMenuButton* item : items_)
        item->ClearHighlight();
    if (KivFormMenuButton* item = ItemByName(wizardEntries_.value(index))) {
        triggers_.at(items_.indexOf(item) / kItemsPerPage).click();
        item->SetHighlight();
    }
}

void KivTabMenu::SlotMenuScrollUp()
{
    ScrollTo(currentMenuPage_ - 1);
}

void KivTabMenu::SlotMenuScrollDown()
{
    ScrollTo(currentMenuPage_ + 1);
}

void KivTabMenu::ScrollTo(int page)
{
    if (triggers_.size() > 1 && page >= 0 && page < std::ssize(triggers_)) {
        currentMenuPage_ = page;
        triggers_[page].click();
    }
}

#include "ui/framework/kiv_page_manager.h"

#include "ui/framework/animation_form.h"

#include <QGraphicsScene>
#include <QPropertyAnimation>
#include <QPushButton>

void KivPageManager::AddPage(QPushButton* button, CAnimationForm* page)
{
    connect(button, &QPushButton::clicked, page, &CAnimationForm::OnBegin);
    connect(page, &CAnimationForm::signalEntry, this, &KivPageManager::OnPageEntry);
    std::erase_if(entries_, [button](const Entry& entry) { return entry.button == button; });
    entries_.push_back({button, page});
}

void KivPageManager::Start()
{
    auto* group = new QState(&machine_);
    group->setObjectName("group");
    group->setInitialState(new QState(group));
    for (const auto& [button, page] : entries_) {
        group->addTransition(button, &QPushButton::clicked, MakeStateShowing(page, group));
        if (page->scene() == scene_)
            continue;
        page->setOpacity(0);
        machine_.addDefaultAnimation(new QPropertyAnimation(page, "opacity", &machine_));
        scene_->addItem(page);
    }
    machine_.setInitialState(group);
    machine_.start();
}

// Every page's opacity is named. Restoring "the old one" could restore that of a fade cut short.
QState* KivPageManager::MakeStateShowing(const CAnimationForm* shown, QState* group)
{
    auto* state = new QState(group);
    for (const Entry& entry : entries_)
        state->assignProperty(entry.page, "opacity", entry.page == shown ? 1.0 : 0.0);
    return state;
}

void KivPageManager::OnPageEntry()
{
    current_ = qobject_cast<CAnimationForm*>(sender());
}

void KivPageManager::WriteCurrentPage()
{
    if (current_)
        current_->WriteForShown();
}

void KivPageManager::ReadCurrentPage()
{
    if (current_)
        current_->RequestForShown();
}

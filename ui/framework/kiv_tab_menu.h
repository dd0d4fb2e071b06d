#pragma once

#include <QPushButton>
#include <QStateMachine>

#include <deque>

class KivFormMenuButton;
class QGraphicsScene;

// The side menu. It shows its entries six at a time and slides from one six to the next.
class KivTabMenu : public QObject {
    Q_OBJECT

public:
    // As the current menu page: no page of the menu has been opened.
    static constexpr int kNone = -1;

    void SetScene(QGraphicsScene* scene) { scene_ = scene; }
    // The scene owns the item from Start on.
    void AddItem(KivFormMenuButton* item) { items_.append(item); }
    void Start();

    KivFormMenuButton* ItemByName(const QString& name) const;
    QPushButton* ButtonByName(const QString& name) const;
    void SetCaption(const QString& name, const QString& text);

    // The name of the entry that goes with each step of the wizard; empty for none.
    void SetWizardEntries(const QStringList& names) { wizardEntries_ = names; }
    // Highlights the entry of this wizard step and brings it into view. Any other index only
    // clears the highlight.
    void SelectItem(int index);

    int CurrentMenuPage() const { return currentMenuPage_; }
    void SetCurrentMenuPage(int page) { currentMenuPage_ = page; }

public slots:
    void SlotMenuScrollUp();
    void SlotMenuScrollDown();

private:
    QState* AddMenuPage(int first, QState* group);
    void ScrollTo(int page);

    QGraphicsScene* scene_ = nullptr;
    QList<KivFormMenuButton*> items_;
    QStringList wizardEntries_;
    int currentMenuPage_ = kNone;
    // Never shown; a click on one moves the menu to its page.
    std::deque<QPushButton> triggers_;
    QStateMachine machine_;
};

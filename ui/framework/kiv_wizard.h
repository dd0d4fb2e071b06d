#pragma once

#include <QPushButton>

class KivTabMenu;
class KivWizardItem;

// Walks through the set-up steps. It shows a step by clicking its hidden button.
class KivWizard : public QObject {
    Q_OBJECT

public:
    void Add(KivWizardItem* item);
    void Restart();

public slots:
    void SLOTWizardNext();
    void SLOTWizardBack();

signals:
    void SignalFinished();

private:
    void GoTo(int index);

    QList<KivWizardItem*> items_;
    int current_ = 0;
};

// One step of the wizard, which owns it: the button that shows the step's page.
class KivWizardItem : public QObject {
    Q_OBJECT

public:
    KivWizardItem(KivWizard* wizard, KivTabMenu* menu);

    QPushButton* Button() { return &trigger_; }
    void Click() { trigger_.click(); }
    void SetIndex(int index) { index_ = index; }

public slots:
    void SlotHookButton();

private:
    QPushButton trigger_;
    int index_ = -1;
    KivTabMenu* menu_;
};

#pragma once

#include <QList>
#include <QObject>

class CAnimationForm;

// Has a page mark its changed values whenever one of its controls is edited.
class KivChangedMonitor : public QObject {
    Q_OBJECT

public:
    // Watches the controls that the page has now.
    void Register(CAnimationForm* page);

public slots:
    void SlotTrigger();

private:
    template <typename Control, typename Signal>
    void Watch(CAnimationForm* page, Signal signal);

    QList<CAnimationForm*> pages_;
};

#pragma once

#include <QStateMachine>

#include <vector>

class CAnimationForm;
class QGraphicsScene;
class QPushButton;

// Shows one page at a time, fading from one to the next when a page's button is clicked.
class KivPageManager : public QObject {
    Q_OBJECT

public:
    explicit KivPageManager(QGraphicsScene* scene = nullptr) : scene_(scene) {}

    void SetScene(QGraphicsScene* scene) { scene_ = scene; }
    void AddPage(QPushButton* button, CAnimationForm* page);
    // Called once, after the last AddPage. No page is shown until a button is clicked.
    void Start();

    void WriteCurrentPage();
    void ReadCurrentPage();

public slots:
    void OnPageEntry();

private:
    struct Entry {
        QPushButton* button;
        CAnimationForm* page;
    };

    QState* MakeStateShowing(const CAnimationForm* shown, QState* group);

    QGraphicsScene* scene_;
    std::vector<Entry> entries_;
    QStateMachine machine_;
    CAnimationForm* current_ = nullptr;
};

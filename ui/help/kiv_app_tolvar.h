#pragma once

#include "ui/help/kiv_tolvar_painter.h"

#include <QDomDocument>
#include <QTimer>

#include <memory>
#include <vector>

class CAnimationForm;

// The context help: finds the help map's topic for the widget under the mouse and has it painted.
class KivAppTolvar : public QObject {
    Q_OBJECT

public:
    KivAppTolvar();

    void SetFile(const QString& path) { fileName_ = path; }
    // Only the pages added before Start are followed.
    void AddPage(CAnimationForm* page) { pages_ << page; }
    void AddPainter(std::unique_ptr<KivTolvarPainter> painter);
    // Says so in a message box, and gives no help, when the map cannot be read.
    void Start();
    void Stop();
    void ClearPainters();

public slots:
    void SlotWindowOpacityChanged();
    void SlotTimeout();

private:
    // What the last look-up found, kept until the mouse reaches another widget.
    struct Hover {
        const QWidget* innermost = nullptr;
        QDomElement topic;
        QWidget* widget = nullptr;
    };

    bool Load();
    Hover LookUp(const QWidget* page, QWidget* innermost) const;

    QString fileName_;
    QDomDocument document_;
    QList<CAnimationForm*> pages_;
    CAnimationForm* currentPage_ = nullptr;
    std::vector<std::unique_ptr<KivTolvarPainter>> painters_;
    Hover hover_;
    QTimer pollTimer_;
};

#pragma once

#include <QLabel>

class QMimeData;

// A label onto which the user drags a firmware file.
class DropArea : public QLabel {
    Q_OBJECT

public:
    explicit DropArea(QWidget* parent = nullptr);

public slots:
    void clear();

signals:
    void changed(const QMimeData* mimeData = nullptr);
    // Carries the full paths of the dropped files, one to a line, or else the text now shown.
    void dropFile(const QString& filePath);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void showPrompt(QPalette::ColorRole background);
    void showData(const QMimeData& dropped);
    void showText(const QString& text, Qt::TextFormat format = Qt::PlainText);
};

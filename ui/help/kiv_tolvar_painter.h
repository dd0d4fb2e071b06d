#pragma once

#include <QDomElement>
#include <QGraphicsPixmapItem>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QTextEdit;

// Shows the help topics of one type. Show is called at every poll, so it leaves text box and scene
// alone unless something has changed. The scene must outlive the painter.
class KivTolvarPainter {
public:
    KivTolvarPainter(const KivTolvarPainter&) = delete;
    KivTolvarPainter& operator=(const KivTolvarPainter&) = delete;
    virtual ~KivTolvarPainter() = default;

    void SetElement(const QDomElement& topic, QWidget* page, QWidget* widget);
    // For a topic of another type, only removes this painter's pictures.
    void Show();
    // The next Show draws everything anew.
    virtual void Clear() = 0;

protected:
    // As the help map numbers them.
    enum class TopicType { kGeneral = 1, kSwash = 3, kMounting = 4 };
    // Deleting an item takes it out of its scene.
    using Picture = std::unique_ptr<QGraphicsPixmapItem>;

    static constexpr qreal kBackgroundZ = 0;
    static constexpr qreal kPictureZ = 1;

    // The title label may be null.
    KivTolvarPainter(TopicType type, QLabel* title, QTextEdit* textBox, QGraphicsScene* scene);

    // `control` is the topic's entry for the widget under the mouse.
    virtual void Draw(const QDomElement& control) = 0;

    const QDomElement& Topic() const { return topic_; }
    const QWidget* Page() const { return page_; }
    static QPixmap PixmapOf(const QDomElement& image);
    // In the middle of the scene, and turning about its own.
    Picture AddPicture(const QPixmap& pixmap, qreal z) const;

private:
    QDomElement FindControl(const QString& pageName, const QString& widgetName) const;
    void ShowTitle() const;
    void ShowContext();

    TopicType type_;
    QLabel* title_;
    QTextEdit* textBox_;
    QGraphicsScene* scene_;
    QDomElement topic_;
    QWidget* page_ = nullptr;
    QWidget* widget_ = nullptr;
    // Null when the topic is not this painter's to show.
    QDomElement control_;
    std::optional<int> textKey_;
    // Spares each poll reading the text back from the box.
    std::optional<QString> shownText_;
    // Whether the pictures are those of an earlier topic.
    bool stale_ = false;
};

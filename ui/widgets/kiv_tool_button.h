#pragma once

#include <QPixmap>
#include <QToolButton>

// A tool button drawn from one picture per state, with its text on top of the picture.
class KivToolButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap BgNormal MEMBER normal_ WRITE setBgNormal)
    Q_PROPERTY(QPixmap BgFocus MEMBER focus_ WRITE setBgFocus)
    Q_PROPERTY(QPixmap BgPress MEMBER press_ WRITE setBgPress)
    Q_PROPERTY(QPixmap BgDisabled MEMBER disabled_ WRITE setBgDisabled)

public:
    explicit KivToolButton(QWidget* parent = nullptr);

    void setBgNormal(const QPixmap& picture) { normal_ = picture; }
    void setBgFocus(const QPixmap& picture) { focus_ = picture; }
    void setBgPress(const QPixmap& picture) { press_ = picture; }
    void setBgDisabled(const QPixmap& picture) { disabled_ = picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& currentPicture() const;

    QPixmap normal_, focus_, press_, disabled_;
};

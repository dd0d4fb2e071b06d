#pragma once

#include <QPixmap>
#include <QPushButton>

// A push button drawn from one picture per state, with its text beside or below the picture.
class KivPushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap BgNormal MEMBER normal_ WRITE setBgNormal)
    Q_PROPERTY(QPixmap BgFocus MEMBER focus_ WRITE setBgFocus)
    Q_PROPERTY(QPixmap BgPress MEMBER press_ WRITE setBgPress)
    Q_PROPERTY(QPixmap BgDisabled MEMBER disabled_ WRITE setBgDisabled)
    Q_PROPERTY(QPixmap BgChecked MEMBER checked_ WRITE setBgChecked)
    Q_PROPERTY(bool TextPositon MEMBER textBeside_)
    Q_PROPERTY(bool BgEnabled MEMBER usesPictures_ RESET resetBgEnabled)

public:
    explicit KivPushButton(QWidget* parent = nullptr);

    void setBgNormal(const QPixmap& picture) { normal_ = picture; }
    void setBgFocus(const QPixmap& picture) { focus_ = picture; }
    void setBgPress(const QPixmap& picture) { press_ = picture; }
    void setBgDisabled(const QPixmap& picture) { disabled_ = picture; }
    void setBgChecked(const QPixmap& picture) { checked_ = picture; }

    void SetCheckedState(bool checked) { setChecked(checked); }
    // Turns the button into a standard one that reads "NORM" or "REV", and checks it.
    void ClearPixmaps();

    QSize sizeHint() const override;

public slots:
    void checkStateChanged(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void resetBgEnabled() { usesPictures_ = true; }
    const QPixmap& currentPicture() const;

    QPixmap normal_, focus_, press_, disabled_, checked_;
    bool textBeside_ = true;
    bool usesPictures_ = true;
};

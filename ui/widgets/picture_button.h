#pragma once

#include <QPixmap>
#include <QPushButton>

// A button that is one picture, cut to the shape of a mask, with an aligned text.
class PictureButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QPixmap Background MEMBER background_ WRITE setBackground)
    Q_PROPERTY(QPixmap BackgroundMask MEMBER mask_ WRITE setBackgroundMask)
    Q_PROPERTY(int textAlignment MEMBER textAlignment_)
    Q_PROPERTY(int indent MEMBER indent_)

public:
    // The values of `textAlignment`. Any other hides the text.
    enum TextAlignment { kTextLeft, kTextRight, kTextCentre };

    explicit PictureButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    void setBackground(const QPixmap& picture) { background_ = picture; }
    // The button keeps what is black in the mask.
    void setBackgroundMask(const QPixmap& mask);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap background_, mask_;
    int textAlignment_ = kTextCentre;
    int indent_ = 0;
};

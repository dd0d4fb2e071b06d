#pragma once

#include <QPixmap>
#include <QWidget>

class PictureButton;

// A two-way switch made of two picture buttons, of which at most one is selected.
class AttiControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap LeftActive MEMBER leftActive_ WRITE setLeftActive)
    Q_PROPERTY(QPixmap RightActive MEMBER rightActive_ WRITE setRightActive)
    Q_PROPERTY(QPixmap LeftHighlight MEMBER leftHighlight_ WRITE setLeftHighlight)
    Q_PROPERTY(QPixmap RightHighlight MEMBER rightHighlight_ WRITE setRightHighlight)
    Q_PROPERTY(QPixmap LeftGray MEMBER leftGray_ WRITE setLeftGray)
    Q_PROPERTY(QPixmap RightGray MEMBER rightGray_ WRITE setRightGray)

public:
    enum Selection { kNone, kLeft, kRight };

    explicit AttiControl(QWidget* parent = nullptr) : QWidget(parent) {}

    void setLeftActive(const QPixmap& picture) { leftActive_ = picture; }
    void setRightActive(const QPixmap& picture) { rightActive_ = picture; }
    void setLeftHighlight(const QPixmap& picture) { leftHighlight_ = picture; }
    void setRightHighlight(const QPixmap& picture) { rightHighlight_ = picture; }
    void setLeftGray(const QPixmap& picture) { leftGray_ = picture; }
    void setRightGray(const QPixmap& picture) { rightGray_ = picture; }

    void SetButtons(PictureButton* left, PictureButton* right);
    int State() const { return state_; }
    // Shows only after UpdateControl or DisableControl.
    void SetState(int state) { state_ = state; }
    void UpdateControl();
    void DisableControl();

public slots:
    void receiveLeftEvent() { select(kLeft); }
    void receiveRightEvent() { select(kRight); }

private:
    bool hasButtons() const { return left_ && right_; }
    void select(Selection half);
    void showState(const QPixmap& leftSelected, const QPixmap& rightSelected);

    QPixmap leftActive_, rightActive_, leftHighlight_, rightHighlight_, leftGray_, rightGray_;
    int state_ = kNone;
    PictureButton* left_ = nullptr;
    PictureButton* right_ = nullptr;
};

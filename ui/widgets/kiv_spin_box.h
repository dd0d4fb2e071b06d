#pragma once

#include <QSpinBox>

// A spin box that tells what the user does from what the program sets.
class KivSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit KivSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

signals:
    // The user typed or scrolled.
    void manualModify();
    // The user confirmed the value with Return or Enter.
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

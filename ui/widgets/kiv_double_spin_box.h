#pragma once

#include <QDoubleSpinBox>

// A spin box for fractions that reports when the user confirms its value.
class KivDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit KivDoubleSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) {}

signals:
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once

#include <QSlider>

// A slider that marks zero with a red line when it is vertical and reaches below zero.
class KivSlider : public QSlider {
    Q_OBJECT

public:
    explicit KivSlider(QWidget* parent = nullptr) : QSlider(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QScreen>
#include <QWidget>

inline void centreOn(const QRect& area, QWidget* window)
{
    window->move(area.x() + area.width() / 2 - window->width() / 2,
                 area.y() + area.height() / 2 - window->height() / 2);
}

inline void centreOnScreen(QWidget* window)
{
    centreOn(window->screen()->geometry(), window);
}

#pragma once

#include <QKeyEvent>

// Whether this is a key with which the user sends an edited value to the controller.
inline bool isConfirmKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

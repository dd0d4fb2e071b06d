#pragma once

#include <QObject>

namespace web {

// Makes the running timer of each HTTP request object at or below the owner fire, so that a test
// need not sit out a time-out. Four ticks of silence end a KivServer's request.
void tickRequestTimers(QObject& owner, int ticks = 4);

} // namespace web

#include "tests/support/web/request_timers.h"

#include <QTimer>

namespace web {

void tickRequestTimers(QObject& owner, int ticks)
{
    // Chosen beforehand: a request that a time-out starts elsewhere gets its full time.
    QList<QTimer*> timers = owner.findChildren<QTimer*>();
    timers.removeIf([](const QTimer* timer) {
        const QObject* request = timer->parent();
        return !timer->isActive() ||
               !(request->inherits("KivServer") || request->inherits("CPHPWebPage"));
    });
    for (QTimer* timer : timers)
        for (int tick = 0; tick < ticks && timer->isActive(); ++tick)
            QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace web

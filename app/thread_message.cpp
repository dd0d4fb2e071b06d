#include "app/thread_message.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

void postThreadMessageUntilAccepted(QThread* thread, QEvent::Type message)
{
    for (; thread && thread->isRunning(); QThread::msleep(1)) {
        if (QObject* dispatcher = thread->eventDispatcher()) {
            QCoreApplication::postEvent(dispatcher, new QEvent(message));
            return;
        }
    }
}

#pragma once

#include <QEvent>

class QThread;

// Posts an event of that type to the thread's event dispatcher, waiting for a thread that has only
// just been started to get one. Does nothing for a thread that is not running.
void postThreadMessageUntilAccepted(QThread* thread, QEvent::Type message);

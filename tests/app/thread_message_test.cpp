#include "app/thread_message.h"

#include <QAbstractEventDispatcher>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Listener : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::User)
            QThread::currentThread()->quit();
        return false;
    }
};

struct EndsOnMessage : QThread {
    void run() override
    {
        Listener listener;
        eventDispatcher()->installEventFilter(&listener);
        exec();
    }
};

TEST(ThreadMessage, ReachesAThreadThatHasOnlyJustStartedAndSkipsOneThatIsNotRunning)
{
    EndsOnMessage thread;
    postThreadMessageUntilAccepted(&thread, QEvent::User);

    thread.start();
    postThreadMessageUntilAccepted(&thread, QEvent::User);
    EXPECT_TRUE(thread.wait(30000));
}

} // namespace

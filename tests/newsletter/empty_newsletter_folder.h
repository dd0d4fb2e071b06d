#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

// Gives one test at a time the folder beside the test program, and has it start without one.
class EmptyNewsletterFolder {
public:
    EmptyNewsletterFolder()
    {
        lock_.setStaleLockTime(0);
        // Waiting in one go would back off for seconds at a time.
        while (!lock_.tryLock(100) && lock_.error() == QLockFile::LockFailedError) {
        }
        dir.removeRecursively();
    }

    QDir dir{QCoreApplication::applicationDirPath() + "/newsletter"};

private:
    QLockFile lock_{dir.path() + ".lock"};
};

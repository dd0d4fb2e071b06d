#pragma once

#include <QProcess>

// A process that never outlives the test, even when that is killed. It shares the test's stderr.
class ChildProcess : public QProcess {
public:
    // Takes "NAME=value" entries to add to the environment, and bare names to take out of it.
    // Throws when the program does not start.
    ChildProcess(const QString& program, const QStringList& arguments,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess() override;

    // Waits for the end. Gives -1 for a crash, and for a process that goes on running.
    int waitForExitCode();
    // The next line of its standard output; empty when none comes.
    QByteArray waitForLine();
    // A file of its folder in /proc.
    QByteArray procFile(const QString& name) const;
};

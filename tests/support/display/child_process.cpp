#include "tests/support/display/child_process.h"

#include <QFile>

#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace {

constexpr int kPatienceMs = 60000;

} // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const std::vector<std::string>& environment)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const std::string& entry : environment) {
        const QString text = QString::fromStdString(entry);
        if (text.contains('='))
            variables.insert(text.section('=', 0, 0), text.section('=', 1));
        else
            variables.remove(text);
    }
    setProcessEnvironment(variables);
    setProcessChannelMode(ForwardedErrorChannel);
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    start(program, arguments);
    if (!waitForStarted(kPatienceMs))
        throw std::runtime_error("cannot start " + program.toStdString());
}

// Asked rather than killed, so that an X server removes its socket.
ChildProcess::~ChildProcess()
{
    if (state() == NotRunning)
        return;
    terminate();
    waitForFinished(kPatienceMs);
}

int ChildProcess::waitForExitCode()
{
    waitForFinished(kPatienceMs);
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

QByteArray ChildProcess::waitForLine()
{
    while (!canReadLine() && waitForReadyRead(kPatienceMs)) {
    }
    return readLine().trimmed();
}

QByteArray ChildProcess::procFile(const QString& name) const
{
    QFile file(QString("/proc/%1/%2").arg(processId()).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

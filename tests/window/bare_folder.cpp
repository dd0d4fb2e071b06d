#include "app/kiv_core_receiver.h"
#include "common/core_message.h"
#include "tests/support/window/window_rig.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

using BareFolder = WindowTest;

TEST_F(BareFolder, TheProgramRunsOnWithoutCoreAndSaysNothing)
{
    controller.plug();
    launch();
    QWidget* skip = child(splash(), "pushButton_SKIP");
    ASSERT_TRUE(waitUntil([&] { return skip->isVisible(); }));
    click(skip);
    waitForPage("SensorMountingPage");
    enter("DSB_IMUx", "4");
    for (const char* button : {"DPB_READ", "DPB_WRITE", "DPB_WRITEALL", "CloseBTN"})
        click(button);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(controller.portOpen());
    EXPECT_TRUE(messages.isEmpty());
}

void writeProgram(const QString& path, const QString& script)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("#!/bin/sh\n" + script + '\n').toUtf8());
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The plug-in has no command for the model switch, so the test reports its outcome itself.
TEST_F(BareFolder, TheSiblingProgramComesFromTheProgramsOwnFolder)
{
    const QTemporaryDir elsewhere;
    const QString trace = elsewhere.filePath("trace");
    const QString script = "echo %1 $* >'%2.part' && mv '%2.part' '%2'";
    const QString sibling = QCoreApplication::applicationDirPath() + "/QUIBTolvar.exe";
    writeProgram(sibling, script.arg("sibling", trace));
    writeProgram(elsewhere.filePath("QUIBTolvar.exe"), script.arg("impostor", trace));
    launch();
    splash()->close();
    QDir::setCurrent(elsewhere.path());
    qputenv("PATH", elsewhere.path().toUtf8() + ':' + qgetenv("PATH"));

    KivCoreReceiver::onCoreEvent(COREMSG_MISSION_BEGIN, MISSION_MODEL_SWITCH, 0);
    KivCoreReceiver::onCoreEvent(COREMSG_MISSION_DONE, MISSION_MODEL_SWITCH, 0);
    QFile started(trace);
    ASSERT_TRUE(waitUntil([&] { return started.open(QIODevice::ReadOnly); }));
    EXPECT_EQ(QString(started.readAll()), "sibling SKIPSTARTUPLOGO1\n");
    EXPECT_EQ(messages, QStringList{"Change to loroh Success\nPlease repower you controller.\n"});
    EXPECT_FALSE(window()->isVisible());
    QFile::remove(sibling);
}

} // namespace

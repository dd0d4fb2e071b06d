// Runs a command with a simulated controller plugged in and the stand-in web server as its proxy,
// and exits with the command's code.
#include "tests/support/simulator/controller.h"
#include "tests/support/web/web_server.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string_view>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// As a shell reports them.
constexpr int kBadUsage = 2;
constexpr int kNotStarted = 127;
constexpr int kKilledBase = 128;

std::atomic<pid_t> child;

// The command decides when to end, so that the testbed outlives it and is removed afterwards.
void forwardSignal(int number)
{
    kill(child, number);
}

void addToEnvironment(const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries) {
        const std::size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
}

int runCommand(char** command)
{
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, command[0], nullptr, nullptr, command, environ)) {
        std::cerr << "tolvar-simulator: " << command[0] << ": " << std::strerror(error) << '\n';
        return kNotStarted;
    }
    child = pid;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, forwardSignal);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBase + WTERMSIG(status);
}

} // namespace

int main(int argc, char** argv)
{
    const bool loader = argc > 1 && argv[1] == std::string_view("--loader");
    char** command = argv + (loader ? 2 : 1);
    if (*command == nullptr || **command == '-') {
        std::cerr << "Usage: tolvar-simulator [--loader] <command> [arguments]\n";
        return kBadUsage;
    }
    addToEnvironment(sim::childEnvironment());
    // The web engine's sandbox does not work behind the library that fakes the USB device, and
    // the newsletter would stay blank. Here its pages come from the stand-in server.
    addToEnvironment({"QTWEBENGINE_DISABLE_SANDBOX=1"});

    const web::Server server;
    sim::Controller controller;
    controller.stopLogging();
    controller.moveSticks();
    controller.setLatency(2ms);
    controller.setCheckPace(1s);
    controller.dropOffUsbForLoader(500ms);
    controller.setInLoader(loader);
    controller.plug();
    return runCommand(command);
}

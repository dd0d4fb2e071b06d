#include "tests/soak/soak.h"
#include "tests/support/qt/offscreen_application.h"

#include <QThreadPool>

#include <csignal>
#include <string_view>

#include <unistd.h>

namespace {

// A signal still comes when every event loop is stuck. Aborting leaves a core to look at.
void onHang(int /*signal*/)
{
    constexpr std::string_view kText = "FAILED. Broken: nothing hangs\n";
    std::ignore = write(STDERR_FILENO, kText.data(), kText.size());
    std::abort();
}

} // namespace

int main(int argc, char** argv)
try {
    const double minutes = argc > 1 ? std::stod(argv[1]) : 20;
    const auto seed =
        static_cast<unsigned>(argc > 2 ? std::stoul(argv[2]) : std::random_device()());
    std::fprintf(stderr, "Soaking for %g minutes with seed %u\n", minutes, seed);
    std::signal(SIGALRM, onHang);
    // The offscreen platform has something to say about every dialog.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        std::puts(qUtf8Printable(text));
    });

    const OffscreenApplication application(argc, argv);
    // Qt's shared pool starts threads on demand, up to one a core, and keeps each while it has
    // work, so how many it holds depends on how busy the machine is. Held to two that stay, it is
    // full within the warm-up, and any other thread that is left over shows.
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    Soak(seed).run(std::chrono::seconds(static_cast<long>(minutes * 60)));
    std::fprintf(stderr, "PASSED\n");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "FAILED: %s\n", error.what());
    return EXIT_FAILURE;
}

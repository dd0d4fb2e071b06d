#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

// The application of tests and benchmarks: no display, no network, and settings of its own.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);

private:
    QTemporaryDir home_;
    std::optional<QApplication> application_;
};

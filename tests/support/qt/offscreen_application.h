#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>

// The application of tests and benchmarks: no display, no network, and settings of its own.
class OffscreenApplication {
public:
    // A test that brings a display of its own names that display's platform.
    OffscreenApplication(int& argc, char** argv, const char* platform = "offscreen");

private:
    QTemporaryDir home_;
    std::optional<QApplication> application_;
};

#pragma once

#include <QStringList>
#include <QWidget>

#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>

// Runs the event loop until the condition holds. The limit only ends a test that has failed.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::seconds limit = std::chrono::seconds(30));

// Throws, and so fails the test, when there is no such widget.
template <typename Wanted = QWidget>
Wanted* child(const QWidget* root, const QString& name)
{
    if (auto* found = root->findChild<Wanted*>(name))
        return found;
    throw std::runtime_error("no widget named " + name.toStdString());
}

// The window of that class, shown or not. Throws when there is none.
QWidget* topLevel(const char* className);

// The visible labels, buttons and boxes under `root` whose text or picture does not fit.
QStringList clippedWidgets(const QWidget* root);

// Drags a file in from outside and lets it go.
void dropFile(QWidget* target, const QString& path);

// Saves <name>.png in the folder that TOLVAR_SCREENSHOTS names, if it names one.
void screenshot(QWidget* widget, const QString& name);

// The bytes that the heap holds in use, for a test that looks for growth.
long heapBytes();

// Lets a failed expectation show the text.
void PrintTo(const QString& text, std::ostream* out);

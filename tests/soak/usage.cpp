#include "tests/soak/usage.h"

#include "tests/support/qt/gui.h"

#include <QPixmapCache>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// Fonts, pictures and network threads are loaded on first use, in the first quarter.
constexpr std::size_t kWarmQuarter = 1;
constexpr std::size_t kLastQuarter = 3;
constexpr std::size_t kFewestSamples = 150;

long entriesOf(const char* folder)
{
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

long heapKiB()
{
    return heapBytes() / 1024;
}

long residentKiB()
{
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

constexpr struct {
    const char* name;
    long (*measure)();
    // What a page or dialog keeps from its first use, when that comes late, raises the heap a
    // little, and so does each look of a widget that Qt's style has not drawn before.
    long slack;
} kResources[]{
    {"heap in use, KiB", heapKiB, 512},
    {"resident, KiB", residentKiB, 8192},
    {"threads", [] { return entriesOf("/proc/self/task"); }, 0},
    {"open files", [] { return entriesOf("/proc/self/fd"); }, 0},
};

} // namespace

std::string Usage::sample()
{
    // It has a limit of its own, but takes long to reach it.
    QPixmapCache::clear();
    std::string line = "holding";
    auto& figures = samples_.emplace_back();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        figures[i] = kResources[i].measure();
        line += ' ' + std::to_string(figures[i]);
    }
    return line;
}

// A leak raises the lowest figure of a stretch; a request that is under way does not.
long Usage::floorOf(std::size_t resource, std::size_t quarter) const
{
    const std::size_t first = samples_.size() * quarter / 4;
    long lowest = samples_[first][resource];
    for (std::size_t i = first; i < samples_.size() * (quarter + 1) / 4; ++i)
        lowest = std::min(lowest, samples_[i][resource]);
    return lowest;
}

std::string Usage::table() const
{
    QString text = QString::asprintf("%-18s %8s %8s %8s\n", "", "start", "warm", "end");
    for (std::size_t i = 0; i < std::size(kResources) && !samples_.empty(); ++i)
        text += QString::asprintf("%-18s %8ld %8ld %8ld\n", kResources[i].name, samples_[0][i],
                                  floorOf(i, kWarmQuarter), floorOf(i, kLastQuarter));
    if (samples_.size() < kFewestSamples)
        text += "Too short a run to judge growth.\n";
    return text.toStdString();
}

std::string Usage::grown() const
{
    std::string names;
    for (std::size_t i = 0; i < std::size(kResources) && samples_.size() >= kFewestSamples; ++i) {
        if (floorOf(i, kLastQuarter) > floorOf(i, kWarmQuarter) + kResources[i].slack)
            names += std::string(" [") + kResources[i].name + ']';
    }
    return names;
}

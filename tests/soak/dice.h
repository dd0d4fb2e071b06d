#pragma once

#include <chrono>
#include <iterator>
#include <random>

// Choices that a seed replays. The standard distributions differ between libraries; these do not.
class Dice {
public:
    explicit Dice(unsigned seed) : seeds_(seed), engine_(seeds_()) {}

    // How many choices a step needs depends on timing. The next one's do not depend on that.
    void nextStep() { engine_.seed(seeds_()); }

    int between(int low, int high)
    {
        return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    std::chrono::milliseconds time(int low, int high)
    {
        return std::chrono::milliseconds(between(low, high));
    }
    template <typename List>
    auto oneOf(const List& list)
    {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::mt19937 seeds_, engine_;
};

#pragma once

#include <array>
#include <string>
#include <vector>

// What this process holds of memory, threads and open files, over time.
class Usage {
public:
    // Gives the figures as a line of text.
    std::string sample();
    // The first, warm and last figures, a line for each resource.
    std::string table() const;
    // The resources that have grown since the process was warm. Too short a run shows none.
    std::string grown() const;

private:
    long floorOf(std::size_t resource, std::size_t quarter) const;

    std::vector<std::array<long, 4>> samples_;
};

#pragma once

#include <span>

class QLabel;

// Where the transmitter's control-mode switch stands, from the scale's low end to its high end.
enum class SwitchPosition { None, Auto, LowerFailSafe, Atti, UpperFailSafe, Manual };

// The values of the mode channel that mean one position. Both ends belong to the band.
struct SwitchBand {
    int from;
    int to;
    SwitchPosition position;
};

SwitchPosition switchPosition(std::span<const SwitchBand> bands, int value);

// Cheap when the label already looks that way, so it may be called for every poll.
void lightBand(QLabel* label, bool lit);

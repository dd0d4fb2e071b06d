#include "wizard/switch_bands.h"

#include <QLabel>

namespace {

constexpr QLatin1String kLitStyle("background-color: rgb(0, 85, 255);");
constexpr QLatin1String kUnlitStyle("background-color: rgb(143, 136, 141);");

} // namespace

SwitchPosition switchPosition(std::span<const SwitchBand> bands, int value)
{
    for (const SwitchBand& band : bands) {
        if (band.from <= value && value <= band.to)
            return band.position;
    }
    return SwitchPosition::None;
}

void lightBand(QLabel* label, bool lit)
{
    const QLatin1String style = lit ? kLitStyle : kUnlitStyle;
    if (label->styleSheet() != style)
        label->setStyleSheet(style);
}

#include "tests/support/qt/gui.h"
#include "ui/framework/animation_form.h"

#include <QSlider>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A page marks and unmarks its controls for as long as it is open. Qt's style names the pictures
// it keeps after the palette they were drawn in, and never forgets a name, so a mark that gave
// the style a new palette each time would cost memory for good: without that care, these rounds
// cost a spin box about 0.8 MB, and a slider more.
TEST(Marking, AControlCanBeMarkedAgainAndAgainWithoutTheHeapGrowing)
{
    constexpr int kWarmRounds = 50;
    constexpr int kRounds = 500;
    constexpr long kAllowance = 32 * 1024;
    const std::function<std::unique_ptr<QWidget>()> controls[]{
        [] {
            auto slider = std::make_unique<QSlider>(Qt::Horizontal);
            slider->setRange(0, 140);
            slider->setTickPosition(QSlider::TicksAbove);
            return slider;
        },
        [] { return std::make_unique<QSpinBox>(); },
    };
    for (const auto& make : controls) {
        const std::unique_ptr<QWidget> control = make();
        control->resize(120, 24);
        const auto round = [&control] {
            for (const bool same : {false, true}) {
                CAnimationForm::HighlightWidget(same, control.get());
                control->grab();
            }
        };
        for (int i = 0; i < kWarmRounds; ++i)
            round();
        const long before = heapBytes();
        for (int i = 0; i < kRounds; ++i)
            round();
        EXPECT_LT(heapBytes() - before, kAllowance) << control->metaObject()->className();
    }
}

} // namespace

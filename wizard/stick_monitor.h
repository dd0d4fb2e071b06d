#pragma once

#include "app/records/channel_block.h"

#include <vector>

class QSlider;
class QWidget;
class Ui_RemoteI;

// Moves a form's channel bars with the transmitter's sticks.
class StickMonitor {
public:
    // Builds the stick monitor form in `host`, with the rows that the configuration asks for.
    void Setup(Ui_RemoteI& form, QWidget* host);

    // Takes the eight bars that every monitor form has.
    template <typename Form>
    void AddBarsOf(const Form& form)
    {
        AddBar(ChannelFunction::Throttle, form.ThroChannel);
        AddBar(ChannelFunction::Aileron, form.AileChannel);
        AddBar(ChannelFunction::Elevator, form.ELEVChannel);
        AddBar(ChannelFunction::Rudder, form.RUDDChannel);
        AddBar(ChannelFunction::Pitch, form.PitchChannel);
        AddBar(ChannelFunction::Gyro, form.GryoChannel);
        AddBar(ChannelFunction::X1, form.X1Channel);
        AddBar(ChannelFunction::X2, form.X2Channel);
    }
    void AddBar(ChannelFunction function, QSlider* slider) { bars_.push_back({function, slider}); }

    void Show(const ChannelBlock& block) const;

private:
    struct Bar {
        ChannelFunction function;
        QSlider* slider;
    };
    std::vector<Bar> bars_;
};

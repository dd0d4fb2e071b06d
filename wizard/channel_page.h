#pragma once

#include "ui/framework/animation_form.h"

// A page that watches the receiver's channels. It has no parameter block to write or read.
class ChannelPage : public CAnimationForm {
public:
    using CAnimationForm::CAnimationForm;

    void WriteForShown() override {}
    void RequestForShown() override {}
    void OnShown() override { Link().poll(CMDCLASS_CHANNELDATA); }
};

#include "wizard/content_flybarless.h"

#include "app/global_cfg.h"

namespace {

using Stabiliser = FblKnobRecord::Stabiliser;

constexpr std::chrono::milliseconds kPingInterval{200};

bool HasKnobs()
{
    return GlobalCfg::instance()->hasKnobs != 0;
}

bool HasAdvanced()
{
    return GlobalCfg::instance()->flybarlessLimit != 0;
}

// Visits the widgets that the form has, each with its place in the record.
template <typename Widgets, typename Visit>
void ForEach(const Widgets& widgets, Visit visit)
{
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (widgets[i])
            visit(widgets[i], i);
    }
}

} // namespace

CContentFlybarless::Controls CContentFlybarless::ControlsOf(const Ui_Flybarless& form)
{
    return {.switchGroup = form.groupBox_2,
            .on = form.RB_ON,
            .off = form.RB_OFF,
            .groups = {form.groupBox, form.gb_Advanced},
            .values = {form.SB_AileFF, form.SB_AileFB, form.SB_ElevFF, form.SB_ElevFB, form.Param1,
                       form.Param2, form.Param3, form.Param4},
            .notAvailable = {form.NA_AileFF, form.NA_AileFB, form.NA_ElevFF, form.NA_ElevFB},
            .channels = {form.CBB_AileFF, form.CBB_AileFB, form.CBB_ElevFF, form.CBB_ElevFB},
            .advanced = {form.Advance1, form.Advance2, form.Advance3, form.Advance4}};
}

CContentFlybarless::Controls CContentFlybarless::ControlsOf(const Ui_FlybarlessNoKnob& form)
{
    return {.switchGroup = form.groupBox_2,
            .on = form.RB_ON,
            .off = form.RB_OFF,
            .groups = {form.groupBox, form.groupBox_3},
            .values = {nullptr, form.SB_AileFB, nullptr, form.SB_ElevFB, form.Param1, form.Param2,
                       form.Param3, form.Param4},
            .notAvailable = {nullptr, form.NA_AileFB, nullptr, form.NA_ElevFB},
            .advanced = {nullptr, form.Advance2, form.Advance3, nullptr}};
}

void CContentFlybarless::SetupContent(QWidget* host)
{
    if (HasKnobs()) {
        knobForm_.setupUi(host);
        controls_ = ControlsOf(knobForm_);
    } else {
        noKnobForm_.setupUi(host);
        controls_ = ControlsOf(noKnobForm_);
    }
    ShowAdjustable(true);
    ShowAdvancedLook();
    ConnectSignals();
}

void CContentFlybarless::RetranslateContent(QWidget* host)
{
    if (HasKnobs())
        knobForm_.retranslateUi(host);
    else
        noKnobForm_.retranslateUi(host);
    ShowAdvancedLook();
}

void CContentFlybarless::ShowAdvancedLook()
{
    if (HasKnobs())
        knobForm_.gb_Advanced->setVisible(HasAdvanced());
    else if (HasAdvanced())
        noKnobForm_.label_12->setText(tr("Limit"));
}

void CContentFlybarless::ConnectSignals()
{
    using Page = CContentFlybarless;
    static constexpr std::array kManualInputs{&Page::AileFFManualInput, &Page::AileFBManualInput,
                                              &Page::ElevFFManualInput, &Page::ElevFBManualInput,
                                              &Page::Param1ManualInput, &Page::Param2ManualInput,
                                              &Page::Param3ManualInput, &Page::Param4ManualInput};
    for (QAbstractButton* button : Switch().buttons())
        connect(button, &QAbstractButton::clicked, this, qOverload<>(&Page::WriteNew));
    ForEach(controls_.channels, [this](QComboBox* box, std::size_t) {
        connect(box, &QComboBox::activated, this, qOverload<int>(&Page::WriteNew));
    });
    ForEach(controls_.values, [this](KivSpinBox* box, std::size_t i) {
        connect(box, &KivSpinBox::manualModify, this, kManualInputs[i]);
        connect(box, &KivSpinBox::edited, this, qOverload<>(&Page::WriteNew));
    });
    if (!HasKnobs())
        ConnectNoKnobSignals();
}

void CContentFlybarless::ConnectNoKnobSignals()
{
    using Page = CContentFlybarless;
    const Ui_FlybarlessNoKnob& form = noKnobForm_;
    // The write takes the spin box's value, so that has to follow first.
    connect(form.horizontalSlider, &QSlider::valueChanged, form.Param4, &QSpinBox::setValue);
    WriteOncePerDrag(form.horizontalSlider, [this] { WriteNew(); });
    connect(form.Param4, &KivSpinBox::edited, this, &Page::SetSlider);
    for (QRadioButton* button : {form.RB_ON_3, form.RB_OFF_3})
        connect(button, &QAbstractButton::clicked, this, &Page::SetRB_ON_3_Status);
    for (KivSpinBox* box : {form.Advance2, form.Advance3})
        connect(box, &KivSpinBox::edited, this, qOverload<>(&Page::WriteNew));
    connect(this, &Page::opacityChanged, this, &Page::visibleChangeddo);
    connect(&pingTimer_, &QTimer::timeout, this, &Page::timerDone);
}

RadioChoice<Stabiliser> CContentFlybarless::Switch() const
{
    return {{controls_.on, Stabiliser::On}, {controls_.off, Stabiliser::Off}};
}

FblKnobRecord CContentFlybarless::ShownRecord() const
{
    FblKnobRecord record;
    record.stabiliser = Switch().checked().value_or(Stabiliser::Off);
    ForEach(controls_.channels,
            [&](QComboBox* box, std::size_t i) { record.channel[i] = box->currentIndex(); });
    ForEach(controls_.values,
            [&](QSpinBox* box, std::size_t i) { record.values[i] = box->value(); });
    return record;
}

FblAdvancedRecord CContentFlybarless::ShownAdvanced() const
{
    FblAdvancedRecord record;
    ForEach(controls_.advanced, [&](QSpinBox* box, std::size_t i) {
        record.values[i] = static_cast<std::uint16_t>(box->value());
    });
    return record;
}

void CContentFlybarless::OnUpdate(kiv_app::RealtimeModel* model)
{
    if (!model)
        return;
    const auto showing = ShowingRecord();
    lastRead_ = FblKnobRecord::read(ByteReader(model->knobBlock));
    ShowAdjustable(lastRead_.adjustable);
    if (defaults_ != Defaults::Shown) {
        ShowChoices();
        ShowValues();
    }
    MarkChanged();
}

void CContentFlybarless::ShowAfresh(kiv_app::RealtimeModel* model)
{
    FollowController();
    OnUpdate(model);
}

void CContentFlybarless::ShowAdjustable(bool adjustable)
{
    controls_.switchGroup->setEnabled(adjustable);
    ForEach(controls_.channels, [=](QComboBox* box, std::size_t) { box->setEnabled(adjustable); });
    ForEach(controls_.notAvailable, [&](QLabel* label, std::size_t gain) {
        label->setHidden(adjustable);
        controls_.values[gain]->setEnabled(adjustable);
        controls_.values[gain]->setVisible(adjustable);
    });
}

void CContentFlybarless::ShowChoices()
{
    ForEach(controls_.channels,
            [this](QComboBox* box, std::size_t i) { box->setCurrentIndex(lastRead_.channel[i]); });
    Switch().check(lastRead_.stabiliser);
    if (Switch().checked() != lastRead_.stabiliser)
        return;
    for (QGroupBox* group : controls_.groups)
        group->setEnabled(lastRead_.stabiliser == Stabiliser::On);
}

void CContentFlybarless::ShowValues()
{
    // While the slider is held its spin box has the value that the release will write.
    const bool dragging = !HasKnobs() && noKnobForm_.horizontalSlider->isSliderDown();
    ForEach(controls_.values, [&](QSpinBox* box, std::size_t i) {
        if (!dragging || i != FblKnobRecord::Param4)
            live_.show(box, lastRead_.values[i]);
    });
    if (!HasKnobs() && opacity() < kShownOpacity)
        SetSlider();
}

void CContentFlybarless::SetAdvancedFromRecord(Bytes block)
{
    lastAdvanced_ = FblAdvancedRecord::read(ByteReader(block));
    if (!HasAdvanced())
        return;
    ForEach(controls_.advanced,
            [this](QSpinBox* box, std::size_t i) { box->setValue(lastAdvanced_.values[i]); });
    MarkChanged();
}

void CContentFlybarless::ResetKnobChannels()
{
    ForEach(controls_.channels, [](QComboBox* box, std::size_t) { box->setCurrentIndex(0); });
}

void CContentFlybarless::KeepRequestedDefaults()
{
    if (defaults_ == Defaults::Asked)
        defaults_ = Defaults::Shown;
}

void CContentFlybarless::FollowController()
{
    live_.releaseAll();
    defaults_ = Defaults::NotAsked;
}

void CContentFlybarless::MarkChanged()
{
    HighlightChoice(ShownRecord().stabiliser == lastRead_.stabiliser, Switch().buttons());
    ForEach(controls_.values, [this](QSpinBox* box, std::size_t i) {
        HighlightWidget(box->value() == lastRead_.values[i], box);
    });
    ForEach(controls_.advanced, [this](QSpinBox* box, std::size_t i) {
        HighlightWidget(box->value() == lastAdvanced_.values[i], box);
    });
}

// Whoever sends the block, the page has no more values of its own to guard afterwards.
void CContentFlybarless::FillPayload(CommandRecord* record)
{
    ShownRecord().write(requestData(record));
    FollowController();
}

void CContentFlybarless::SendBothBlocks(const Request& advanced, const Request& gains)
{
    FollowController();
    if (HasAdvanced())
        SendBatch(MISSION_FLYBARLESS, {advanced, gains});
    else
        SendBatch(MISSION_FLYBARLESS, {gains});
}

void CContentFlybarless::WriteNew()
{
    if (IsShown()) {
        SendBothBlocks(Request::writeRecord(CMDCLASS_FLYBARLESS, ShownAdvanced()),
                       PayloadRequest(CMDCLASS_FBLKNOB));
    }
}

void CContentFlybarless::WriteNew(int channel)
{
    ForEach(controls_.channels, [&](const QComboBox* box, std::size_t gain) {
        if (box == sender() && channel != lastRead_.channel[gain] && IsShown())
            WriteGainsAlone();
    });
}

void CContentFlybarless::WriteGainsAlone()
{
    Write(kProductId, CMDCLASS_FBLKNOB, MISSION_NONE);
}

void CContentFlybarless::handleDefault()
{
    SendBothBlocks(Request::defaults(CMDCLASS_FLYBARLESS), Request::defaults(CMDCLASS_FBLKNOB));
    defaults_ = Defaults::Asked;
}

void CContentFlybarless::RequestForShown()
{
    FollowController();
    Read(kProductId, HasAdvanced() ? CMDCLASS_FLYBARLESS : CMDCLASS_FBLKNOB, MISSION_FLYBARLESS);
}

void CContentFlybarless::OnShown()
{
    Link().poll(CMDCLASS_FBLKNOB);
}

void CContentFlybarless::SetSlider()
{
    const QSignalBlocker noSecondWrite(noKnobForm_.horizontalSlider);
    noKnobForm_.horizontalSlider->setValue(noKnobForm_.Param4->value());
}

void CContentFlybarless::SetRB_ON_3_Status()
{
    noKnobForm_.horizontalSlider->setEnabled(noKnobForm_.RB_ON_3->isChecked());
    noKnobForm_.Param4->setEnabled(noKnobForm_.RB_ON_3->isChecked());
}

void CContentFlybarless::visibleChangeddo()
{
    if (opacity() < kShownOpacity) {
        pingTimer_.stop();
        return;
    }
    pingTimer_.start(kPingInterval);
    noKnobForm_.RB_OFF_3->setChecked(true);
    SetRB_ON_3_Status();
}

void CContentFlybarless::timerDone()
{
    using enum ParameterPing::Status;
    const RadioChoice<ParameterPing::Status> status{{noKnobForm_.RB_ON_3, On},
                                                    {noKnobForm_.RB_OFF_3, Off}};
    const ParameterPing ping{status.checked().value_or(None)};
    Link().post(MISSION_PARMPING, Request::writeRecord(CMDCLASS_PARMPING, ping));
}

#include "pages/kiv_form_auto_pilot.h"

#include "app/global_cfg.h"
#include "app/logging.h"
#include "app/records/channel_block.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kSameWithin = 0.1;

bool showsAbout(const QDoubleSpinBox* box, float stored)
{
    const double shown = static_cast<float>(box->value());
    return shown - kSameWithin < stored && stored < shown + kSameWithin;
}

// The controller's float may be too large for an int, or no number at all.
void showWholePart(QSpinBox* box, float value)
{
    box->setValue(static_cast<int>(qBound<double>(box->minimum(), value, box->maximum())));
}

} // namespace

KivFormAutoPilot::KivFormAutoPilot(kiv_module::CoreLibrary* core,
                                   kiv_module::PluginRegistry* plugins, MissionCode mission,
                                   MissionCode defaultMission)
    : CAnimationForm(core, plugins, mission, defaultMission),
      reduced_(GlobalCfg::instance()->isModel2Or3())
{
    if (reduced_) {
        SetUpForm(plx_);
    } else {
        SetUpForm(full_);
        AddFullFormWidgets();
    }
    ConnectFields();
    SetFullRanges();
    for (const WholeField& gain : gains_)
        gain.box->setValue(0);
    ShowAutoPilot();
    SetupProxy();
}

template <class Form>
void KivFormAutoPilot::SetUpForm(Form& form)
{
    form.setupUi(Widget());
    gains_ = {{{form.Pitch_Gain}, {form.Roll_Gain}, {form.Vertical_Gain}}};
    filters_ = {form.DSB_ParamA, form.DSB_ParamB, form.DSB_ParamC};
    wholeFields_ = {{form.SB_PitchQ, &AUTOPILOT::agility}, {form.SB_RollQ, &AUTOPILOT::stickDelay}};
    decimalFields_ = {{form.SB_VerticalV, &AUTOPILOT::verticalVelocity},
                      {form.SB_PitchI, &AUTOPILOT::pitchI},
                      {form.SB_RollI, &AUTOPILOT::rollI},
                      {form.SB_VerticalI, &AUTOPILOT::verticalI}};

    // The filters are not the pilot's to tune, but their values go back with every write.
    form.lineEdit_3->hide();
    for (QWidget* filter : filters_)
        filter->hide();
    connect(form.pB_DEFAULT, &QPushButton::clicked, this, &KivFormAutoPilot::handleDefault);
}

void KivFormAutoPilot::AddFullFormWidgets()
{
    knobs_ = {full_.CB_HighFreqFB, full_.CB_HighFreqLR, full_.CB_HighFreqV};
    decimalFields_.insert(decimalFields_.end(), {{full_.Speed_Pitch, &AUTOPILOT::pitchSpeed},
                                                 {full_.Speed_Roll, &AUTOPILOT::rollSpeed},
                                                 {full_.SB_PitchV, &AUTOPILOT::pitchVelocity},
                                                 {full_.SB_RollV, &AUTOPILOT::rollVelocity}});
}

void KivFormAutoPilot::ConnectFields()
{
    using Page = KivFormAutoPilot;
    constexpr std::array kManualInput{&Page::PitchGainManualInput, &Page::RollGainManualInput,
                                      &Page::VerticalGainManualInput};
    for (std::size_t axis = 0; axis < gains_.size(); ++axis) {
        connect(gains_[axis].box, &KivSpinBox::manualModify, this, kManualInput[axis]);
        connect(gains_[axis].box, &KivSpinBox::edited, this, qOverload<>(&Page::WriteJIT));
    }
    for (const QComboBox* knob : knobs_)
        connect(knob, &QComboBox::activated, this, qOverload<int>(&Page::WriteJIT));
    for (const WholeField& field : wholeFields_)
        connect(field.box, &KivSpinBox::edited, this, &Page::WriteGPS);
    for (const DecimalField& field : decimalFields_)
        connect(field.box, &KivDoubleSpinBox::edited, this, &Page::WriteGPS);
}

void KivFormAutoPilot::retranslate()
{
    if (reduced_)
        plx_.retranslateUi(Widget());
    else
        full_.retranslateUi(Widget());
}

void KivFormAutoPilot::SetRanges(bool online)
{
    const auto setMinimums = [online](const auto& fields) {
        for (const auto& field : fields)
            field.box->setMinimum(online ? field.onlineMinimum : 0);
    };
    setMinimums(gains_);
    setMinimums(wholeFields_);
    setMinimums(decimalFields_);
}

void KivFormAutoPilot::ResetKnobSelection()
{
    for (QComboBox* knob : knobs_)
        knob->setCurrentIndex(0);
}

void KivFormAutoPilot::ShowKnobWidgets(bool hide)
{
    if (!reduced_)
        return;
    plx_.widget_8->setHidden(hide);
    plx_.widget_7->setHidden(hide);
}

void KivFormAutoPilot::OnShown()
{
    Link().poll(CMDCLASS_HFKNOB);
    Send(MISSION_AUTOPILOT_CHANNELS, Request::read(CMDCLASS_CHANNELDATA));
}

void KivFormAutoPilot::OnUpdate(kiv_app::RealtimeModel* model)
{
    if (!model)
        return;
    OnChannelUpdate(model);
    hfKnob_ = HFKNOB::read(ByteReader(model->highFreqBlock));
    for (std::size_t axis = 0; axis < knobs_.size(); ++axis) {
        knobs_[axis]->setCurrentIndex(hfKnob_.knob[axis]);
        knobs_[axis]->setEnabled(hfKnob_.editable);
    }
    for (std::size_t axis = 0; axis < gains_.size(); ++axis) {
        gains_[axis].box->setEnabled(hfKnob_.editable);
        liveGains_.show(gains_[axis].box, hfKnob_.gain[axis]);
    }
    MarkChanged();
}

void KivFormAutoPilot::ShowAfresh(kiv_app::RealtimeModel* model)
{
    defaultsAsked_ = false;
    liveGains_.releaseAll();
    OnUpdate(model);
}

void KivFormAutoPilot::OnChannelUpdate(kiv_app::RealtimeModel* model)
{
    modeByte_ = RemoteMode::read(ByteReader(model->channelBlock)).bits;
}

void KivFormAutoPilot::UpdateAutoPilot(const AUTOPILOT& record)
{
    const auto showing = ShowingRecord();
    autopilot_ = record;
    ShowAutoPilot();
}

void KivFormAutoPilot::ShowAutoPilot()
{
    for (const WholeField& field : wholeFields_)
        showWholePart(field.box, autopilot_.*field.member);
    for (const DecimalField& field : decimalFields_)
        field.box->setValue(autopilot_.*field.member);
    MarkChanged();
}

void KivFormAutoPilot::UpdateNotchSet(const NOTCHSET& record)
{
    notchSet_ = record;
    for (std::size_t axis = 0; axis < filters_.size(); ++axis)
        filters_[axis]->setValue(record.hertz(axis));
    MarkChanged();
}

void KivFormAutoPilot::MarkChanged()
{
    for (const WholeField& field : wholeFields_) {
        const double stored = std::trunc(autopilot_.*field.member);
        HighlightLabel(field.box->value() == stored, field.box);
    }
    for (const DecimalField& field : decimalFields_)
        HighlightLabel(showsAbout(field.box, autopilot_.*field.member), field.box);

    const NOTCHSET shown = ShownNotchSet();
    for (std::size_t axis = 0; axis < gains_.size(); ++axis) {
        HighlightLabel(gains_[axis].box->value() == hfKnob_.gain[axis], gains_[axis].box);
        HighlightLabel(shown.tenthsOfHz[axis] == notchSet_.tenthsOfHz[axis], filters_[axis]);
    }
}

NOTCHSET KivFormAutoPilot::ShownNotchSet() const
{
    NOTCHSET shown;
    for (std::size_t axis = 0; axis < filters_.size(); ++axis)
        shown.setHertz(axis, filters_[axis]->value());
    return shown;
}

void KivFormAutoPilot::FillAutoPilot(CommandRecord* record) const
{
    AUTOPILOT shown;
    for (const WholeField& field : wholeFields_)
        shown.*field.member = static_cast<float>(field.box->value());
    for (const DecimalField& field : decimalFields_)
        shown.*field.member = static_cast<float>(field.box->value());
    shown.controlMode = modeByte_;
    shown.write(requestData(record));
}

void KivFormAutoPilot::FillNotchSet(CommandRecord* record) const
{
    ShownNotchSet().write(requestData(record));
}

void KivFormAutoPilot::FillHfKnob(CommandRecord* record) const
{
    HFKNOB shown;
    std::ranges::transform(knobs_, shown.knob.begin(), &QComboBox::currentIndex);
    std::ranges::transform(gains_, shown.gain.begin(), &QSpinBox::value, &WholeField::box);
    shown.write(requestData(record));
}

Request KivFormAutoPilot::WriteRequest(CmdClass cmdClass) const
{
    const auto fill = cmdClass == CMDCLASS_AUTOPILOT  ? &KivFormAutoPilot::FillAutoPilot
                      : cmdClass == CMDCLASS_NOTCHSET ? &KivFormAutoPilot::FillNotchSet
                                                      : &KivFormAutoPilot::FillHfKnob;
    return Request::write(cmdClass, std::bind_front(fill, this));
}

bool KivFormAutoPilot::SendAllBlocks(const std::function<Request(CmdClass)>& request)
{
    std::vector requests{request(CMDCLASS_AUTOPILOT)};
    if (GlobalCfg::instance()->hasNotch)
        requests.push_back(request(CMDCLASS_NOTCHSET));
    requests.push_back(request(CMDCLASS_HFKNOB));
    if (!SendBatch(MISSION_AUTOPILOT_READ, requests))
        return false;
    defaultsAsked_ = false;
    return true;
}

void KivFormAutoPilot::RequestForShown()
{
    liveGains_.releaseAll();
    if (!IsShown())
        return;
    logProgress(L"KivFormAutoPilot.RequestForShown:\n");
    SendAllBlocks(Request::read);
}

void KivFormAutoPilot::handleDefault()
{
    liveGains_.releaseAll();
    logProgress(L"KivFormAutoPilot.RequestForShown:\n");
    // A second click is refused while the first is under way, and must not undo it.
    if (SendAllBlocks(Request::defaults))
        defaultsAsked_ = true;
}

void KivFormAutoPilot::KeepRequestedDefaults()
{
    if (!std::exchange(defaultsAsked_, false))
        return;
    for (const WholeField& gain : gains_)
        liveGains_.hold(gain.box);
}

void KivFormAutoPilot::WriteForShown()
{
    if (!IsShown())
        return;
    logProgress(L"KivFormAutoPilot.WriteForShown:\n");
    if (SendAllBlocks([this](CmdClass cmdClass) { return WriteRequest(cmdClass); }))
        liveGains_.releaseAll();
}

void KivFormAutoPilot::WriteJIT(int index)
{
    const auto knob = std::ranges::find(knobs_, sender());
    const bool known = knob != knobs_.end() && index == hfKnob_.knob[knob - knobs_.begin()];
    if (IsShown() && !known)
        Send(MISSION_NONE, WriteRequest(CMDCLASS_HFKNOB));
}

void KivFormAutoPilot::WriteJIT()
{
    if (!IsShown())
        return;
    liveGains_.releaseAll();
    Send(MISSION_NONE, WriteRequest(CMDCLASS_HFKNOB));
}

void KivFormAutoPilot::WriteGPS()
{
    if (IsShown())
        Send(MISSION_AUTOPILOT, WriteRequest(CMDCLASS_AUTOPILOT));
}

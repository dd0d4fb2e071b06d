#include "wizard/content_mode_switch.h"

#include "app/global_cfg.h"
#include "wizard/switch_bands.h"

#include <array>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kChoiceHold{100};

constexpr auto kBands = std::to_array<SwitchBand>({
    {776, 824, SwitchPosition::Manual},
    {226, 574, SwitchPosition::UpperFailSafe},
    {-24, 24, SwitchPosition::Atti},
    {-574, -226, SwitchPosition::LowerFailSafe},
    {-824, -776, SwitchPosition::Auto},
});

} // namespace

void CContentModeSwitch::SetupModeWidgets(QWidget* host)
{
    host_ = host;
    form_.setupUi(host);
    atti_.control = form_.attiControl;
    atti_.left = form_.BtnAtti1;
    atti_.right = form_.BtnAtti2;
    auto_.control = form_.Control;
    auto_.left = form_.BtnAuto1;
    auto_.right = form_.BtnAuto2;

    if (GlobalCfg::instance()->isModel2Or3()) {
        SetupLabel(atti_, "labelAtti");
        SetupLabel(auto_, "labelAuto");
        ShowLabelTexts();
    } else {
        SetupButtons(atti_, &CContentModeSwitch::WriteAttiMode,
                     &CContentModeSwitch::DelayAttiUpdate);
        SetupButtons(auto_, &CContentModeSwitch::WriteAuto, &CContentModeSwitch::DelayAutoUpdate);
    }
}

// The form's own connections come first, so the control has its new state when `write` runs.
void CContentModeSwitch::SetupButtons(Selector& selector, Slot write, Slot endHold)
{
    selector.control->SetButtons(selector.left, selector.right);
    for (const PictureButton* button : {selector.left, selector.right})
        connect(button, &QAbstractButton::clicked, this, write);
    selector.hold.setSingleShot(true);
    connect(&selector.hold, &QTimer::timeout, this, endHold);
}

void CContentModeSwitch::SetupLabel(Selector& selector, const char* name) const
{
    selector.control->hide();
    selector.left->hide();
    selector.right->hide();

    selector.label = new QLabel(selector.control->parentWidget());
    selector.label->setObjectName(name);
    selector.label->setFixedSize(selector.control->size());
    selector.label->setFont(form_.label_Manual->font());
    selector.label->setAlignment(Qt::AlignCenter);
    lightBand(selector.label, false);
}

void CContentModeSwitch::retranslate()
{
    form_.retranslateUi(host_);
    ShowLabelTexts();
}

void CContentModeSwitch::SetAutoIsAtti(bool atti)
{
    autoIsAtti_ = atti;
    ShowLabelTexts();
}

void CContentModeSwitch::ShowLabelTexts()
{
    if (!atti_.label)
        return;
    const QString atti = QCoreApplication::translate("KivFormTxCalibration", "Atti.");
    const QString gpsAtti = QCoreApplication::translate("KivFormTxCalibration", "GPS Atti.");
    atti_.label->setText(atti);
    auto_.label->setText(autoIsAtti_ ? atti : gpsAtti);
}

void CContentModeSwitch::ShowMode(const ChannelBlock& block)
{
    reported_ = block.mode;
    for (const Selector* selector : {&atti_, &auto_})
        selector->control->SetState(static_cast<int>(reported_.choice(selector->position)));

    if (const ChannelRecord* channel = block.find(ChannelFunction::ModeSwitch)) {
        form_.AutoChannel->setValue(channel->value);
        ShowModeSwitch(channel->value);
    }
}

void CContentModeSwitch::ShowModeSwitch(std::int16_t value)
{
    const SwitchPosition position = switchPosition(kBands, value);
    lightBand(form_.label_Manual, position == SwitchPosition::Manual);
    lightBand(form_.label_16, position == SwitchPosition::UpperFailSafe);
    ShowSelector(atti_, position == SwitchPosition::Atti);
    lightBand(form_.label_18, position == SwitchPosition::LowerFailSafe);
    ShowSelector(auto_, position == SwitchPosition::Auto);
}

void CContentModeSwitch::ShowSelector(Selector& selector, bool current)
{
    if (selector.label) {
        lightBand(selector.label, current);
        return;
    }

    selector.left->setEnabled(current);
    selector.right->setEnabled(current);
    const Look look{selector.control->State(), current};
    if (look == selector.drawn || (current && !selector.followsController))
        return;
    selector.drawn = look;
    if (current)
        selector.control->UpdateControl();
    else
        selector.control->DisableControl();
}

void CContentModeSwitch::WriteMode(Selector& selector)
{
    if (selector.label)
        return;
    // The click has drawn the control anew.
    selector.drawn.reset();
    selector.followsController = false;
    selector.hold.start(kChoiceHold);

    const auto choice = static_cast<ModeChoice>(selector.control->State());
    Send(MISSION_NONE,
         Request::writeRecord(CMDCLASS_SETREMOTEMODE, reported_.with(selector.position, choice))
             .orLog(L"KivFormTxCalibration.WriteAttiMode: CMDCLASS_SETREMOTEMODE:10\n"));
}

#pragma once

#include "app/realtime_model.h"
#include "app/records/flybarless_record.h"
#include "ui/framework/animation_form.h"
#include "ui/framework/live_fields.h"
#include "ui/framework/radio_choice.h"
#include "wizard/forms/ui_flybarless.h"
#include "wizard/forms/ui_flybarless_no_knob.h"

#include <QTimer>

// The flybarless stabiliser's switch and gains, with or without knob channels. A page or a step
// frames it.
class CContentFlybarless : public CAnimationForm {
    Q_OBJECT

public:
    using CAnimationForm::CAnimationForm;

    void SetAdvancedFromRecord(Bytes block);
    void ResetKnobChannels();
    // Drops whatever has been typed but not written.
    void ShowAfresh(kiv_app::RealtimeModel* model);
    // Defaults that have just come stay until the next write or read; the poll would replace them.
    void KeepRequestedDefaults();

    void MarkChanged() override;
    void FillPayload(CommandRecord* record) override;
    void WriteForShown() override { WriteNew(); }
    void RequestForShown() override;
    void OnShown() override;

public slots:
    void OnUpdate(kiv_app::RealtimeModel* model);
    void OnCompare() { MarkChanged(); }
    void handleDefault();
    void WriteNew(int channel);
    void WriteNew();
    void SetSlider();
    void SetRB_ON_3_Status();
    void AileFBManualInput() { Hold(FblKnobRecord::AileFB); }
    void AileFFManualInput() { Hold(FblKnobRecord::AileFF); }
    void ElevFBManualInput() { Hold(FblKnobRecord::ElevFB); }
    void ElevFFManualInput() { Hold(FblKnobRecord::ElevFF); }
    void Param1ManualInput() { Hold(FblKnobRecord::Param1); }
    void Param2ManualInput() { Hold(FblKnobRecord::Param2); }
    void Param3ManualInput() { Hold(FblKnobRecord::Param3); }
    void Param4ManualInput() { Hold(FblKnobRecord::Param4); }
    void visibleChangeddo();
    void timerDone();

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host);
    void WriteGainsAlone();

private:
    // The widgets of the form in use, in the order of the records. Null where it has none.
    struct Controls {
        QGroupBox* switchGroup = nullptr;
        QRadioButton* on = nullptr;
        QRadioButton* off = nullptr;
        // Of use only while the stabiliser is on.
        std::array<QGroupBox*, 2> groups{};
        std::array<KivSpinBox*, FblKnobRecord::kValueCount> values{};
        std::array<QLabel*, FblKnobRecord::kGainCount> notAvailable{};
        std::array<QComboBox*, FblKnobRecord::kGainCount> channels{};
        std::array<KivSpinBox*, FblAdvancedRecord::kValueCount> advanced{};
    };
    enum class Defaults { NotAsked, Asked, Shown };

    static Controls ControlsOf(const Ui_Flybarless& form);
    static Controls ControlsOf(const Ui_FlybarlessNoKnob& form);
    void ConnectSignals();
    void ConnectNoKnobSignals();
    RadioChoice<FblKnobRecord::Stabiliser> Switch() const;
    FblKnobRecord ShownRecord() const;
    FblAdvancedRecord ShownAdvanced() const;
    void ShowAdjustable(bool adjustable);
    void ShowChoices();
    void ShowValues();
    void ShowAdvancedLook();
    void Hold(FblKnobRecord::Value value) { live_.hold(controls_.values[value]); }
    void FollowController();
    void SendBothBlocks(const Request& advanced, const Request& gains);

    QTimer pingTimer_;
    Ui_Flybarless knobForm_{};
    Ui_FlybarlessNoKnob noKnobForm_{};
    Controls controls_;
    LiveFields live_;
    FblKnobRecord lastRead_;
    FblAdvancedRecord lastAdvanced_;
    Defaults defaults_ = Defaults::NotAsked;
};

#pragma once

#include "app/realtime_model.h"
#include "app/records/autopilot_record.h"
#include "pages/forms/ui_auto_pilot_page.h"
#include "pages/forms/ui_auto_pilot_page_plx.h"
#include "ui/framework/animation_form.h"
#include "ui/framework/live_fields.h"

// The autopilot's gains, limits and filters. Controller models 2 and 3 get a reduced form, without
// knob channels, speed limits and horizontal velocity tracking.
class KivFormAutoPilot : public CAnimationForm {
    Q_OBJECT

public:
    KivFormAutoPilot(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                     MissionCode mission = MISSION_NONE, MissionCode defaultMission = MISSION_NONE);

    void MarkChanged() override;
    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;
    void retranslate() override;

    void UpdateAutoPilot(const AUTOPILOT& record);
    void UpdateNotchSet(const NOTCHSET& record);

    // Default gains stay until the next write or read; the poll would replace them at once.
    void KeepRequestedDefaults();
    // Drops the gains that were typed or asked for but not written.
    void ShowAfresh(kiv_app::RealtimeModel* model);

    void FillAutoPilot(CommandRecord* record) const;
    void FillNotchSet(CommandRecord* record) const;
    void FillHfKnob(CommandRecord* record) const;
    // A write of CMDCLASS_AUTOPILOT, CMDCLASS_NOTCHSET or CMDCLASS_HFKNOB with what the page shows.
    Request WriteRequest(CmdClass cmdClass) const;

    // Offline every box may show zero; online it keeps to what the controller may be given.
    void SetFullRanges() { SetRanges(false); }
    void SetNarrowRanges() { SetRanges(true); }

    void ResetKnobSelection();
    void ShowKnobWidgets(bool hide);

public slots:
    void handleDefault();
    void WriteJIT(int index);
    void WriteJIT();
    void WriteGPS();
    void PitchGainManualInput() { liveGains_.hold(gains_[kFrontBack].box); }
    void RollGainManualInput() { liveGains_.hold(gains_[kLeftRight].box); }
    void VerticalGainManualInput() { liveGains_.hold(gains_[kVertical].box); }
    void OnUpdate(kiv_app::RealtimeModel* model);
    // The AUTOPILOT block carries the mode switch's assignment, which other pages change. A stale
    // copy would undo their change at the next write.
    void OnChannelUpdate(kiv_app::RealtimeModel* model);

private:
    // The forms give each box the range that holds online.
    template <class Box, class Value>
    struct Field {
        Box* box = nullptr;
        // Null for a gain, which has a block of its own.
        float AUTOPILOT::*member = nullptr;
        Value onlineMinimum = box ? box->minimum() : 0;
    };
    using WholeField = Field<KivSpinBox, int>;
    using DecimalField = Field<KivDoubleSpinBox, double>;

    template <class Form>
    void SetUpForm(Form& form);
    void AddFullFormWidgets();
    void ConnectFields();
    void SetRanges(bool online);
    void ShowAutoPilot();
    bool SendAllBlocks(const std::function<Request(CmdClass)>& request);
    NOTCHSET ShownNotchSet() const;

    const bool reduced_;
    Ui_AutoPilotPage full_;
    Ui_AutoPilotPagePLX plx_;

    // By axis. The reduced form has no knobs.
    std::array<WholeField, kAutopilotAxisCount> gains_;
    std::array<QDoubleSpinBox*, kAutopilotAxisCount> filters_{};
    std::vector<QComboBox*> knobs_;
    std::vector<WholeField> wholeFields_;
    std::vector<DecimalField> decimalFields_;
    LiveFields liveGains_;
    bool defaultsAsked_ = false;

    // As the controller last reported them.
    AUTOPILOT autopilot_;
    NOTCHSET notchSet_;
    HFKNOB hfKnob_;
    std::uint8_t modeByte_ = 0;
};

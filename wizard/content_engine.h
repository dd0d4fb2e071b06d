#pragma once

#include "app/realtime_model.h"
#include "app/records/engine_record.h"
#include "ui/framework/animation_form.h"
#include "wizard/forms/ui_engine.h"

// The throttle's mode and end points, and the speed governor. A page or a step frames it.
class CContentEngine : public CAnimationForm {
    Q_OBJECT

public:
    using CAnimationForm::CAnimationForm;

    void SetFromRecord(Bytes block);
    void SetGovernorSlider(std::uint32_t percent);
    void SetButtonsEnabled(bool enabled);

    void MarkChanged() override;
    void FillPayload(CommandRecord* record) override;
    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;

public slots:
    void OnUpdate(kiv_app::RealtimeModel* model);
    void slotCheckableButton(bool checked);
    void slotTest1Button(bool checked) { ShowTest(form_.pB_TEST1, checked); }
    void slotTest2Button(bool checked) { ShowTest(form_.pB_TEST2, checked); }
    void slotTest3Button(bool checked) { ShowTest(form_.pB_TEST3, checked); }
    void slotClickButton() { ShowTest(nullptr, false); }
    void slotReclac();
    void slotWriteEngine() { WriteEngine(Command::None); }
    void slotSetMax() { WriteEngine(Command::SetMaximum); }
    void slotSetMin() { WriteEngine(Command::SetIdle); }
    void slotSetCut() { WriteEngine(Command::SetStop); }
    void slotTestI() { WriteEngine(Command::TestMaximum); }
    void slotTestII() { WriteEngine(Command::TestIdle); }
    void slotTestIII() { WriteEngine(Command::TestStop); }
    void handleDefault();
    void WriteGovgain();
    void WriteGovgainLowFreq() { WriteGovgain(); }

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host) { form_.retranslateUi(host); }
    // Writes one of the page's two blocks, or both while they show defaults.
    void WriteAlone(const Request& block);

private:
    using Command = EngineRecord::Command;

    void ConnectSignals();
    EngineRecord ShownRecord(Command command = Command::None) const;
    void ShowState(EngineState state);
    void ShowTest(const QPushButton* clicked, bool running);
    Request GainRequest() const;
    void WriteEngine(Command command);
    void WriteBatch(MissionCode mission, Command command, bool withGain);
    void ReadBothBlocks(MissionCode mission, Request (*ask)(CmdClass));

    Ui_Engine form_{};
    EngineRecord lastRead_;
    bool showsDefaults_ = false;
};

#pragma once

#include "app/realtime_model.h"
#include "app/records/center_set_record.h"
#include "ui/framework/animation_form.h"
#include "ui/framework/radio_choice.h"
#include "wizard/forms/ui_center_set.h"

// The stick centres that the controller falls back on when the radio link fails, and what it does
// then.
class CContentCenterSet : public CAnimationForm {
    Q_OBJECT

public:
    using CAnimationForm::CAnimationForm;

    void SetFromRecord(Bytes block);

    void FillPayload(CommandRecord* record) override;
    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;

public slots:
    void OnUpdate(kiv_app::RealtimeModel* model);
    void CopyCurrentPosition2Confirmed();
    void MakesureConfirmed(bool bSure);
    void FailSafeChoose();
    void OnReset();

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host);

private:
    struct StickRow {
        QLineEdit* current;
        KivSpinBox* center;
    };

    void ConnectSignals();
    void InitFailSafeVariant();
    std::array<StickRow, StickPositions::kCount> Sticks() const;
    RadioChoice<CenterSetRecord::FailSafe> Methods() const;
    CenterSetRecord ShownRecord() const;
    void ShowConfirmed(bool confirmed);
    void ShowMethod(CenterSetRecord::FailSafe method);

    Ui_CenterSet form_{};
};

#pragma once

#include "app/realtime_model.h"
#include "app/records/swash_record.h"
#include "ui/framework/animation_form.h"
#include "ui/framework/radio_choice.h"
#include "wizard/forms/ui_swash.h"

// The swashplate's type, rotation, mixing and servos. A page or a step frames it.
class CContentSwashplate : public CAnimationForm {
    Q_OBJECT

public:
    using CAnimationForm::CAnimationForm;

    void SetFromRecord(Bytes block);

    void MarkChanged() override;
    void FillPayload(CommandRecord* record) override;
    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;

public slots:
    void handleDefault();
    void OnUpdatePlace(kiv_app::RealtimeModel* model);
    void writeSwashType();
    void lowFreqWriteSwashType() { writeSwashType(); }

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host);
    virtual void ConnectSignals();
    // Controller model 3 has words on its direction buttons in place of arrows.
    void ApplyModelLook();

private:
    struct ServoRow {
        KivPushButton* direction;
        QSlider* trim;
        QSpinBox* trimReadout;
        QSpinBox* output;
    };
    struct MixRow {
        QLabel* label;
        KivPushButton* sign;
        KivSpinBox* amount;
    };

    RadioChoice<SwashRecord::Type> Types() const;
    SwashRecord::PerServo<ServoRow> Servos() const;
    std::array<MixRow, 3> Mixes() const;
    QList<KivPushButton*> DirectionButtons() const;
    SwashRecord ShownRecord() const;
    // The flybarless stabiliser, when it is on, sets the cyclic travel itself.
    void SetMixShown(bool stabiliserOn);

    Ui_Swash form_{};
    SwashRecord lastRead_;
};

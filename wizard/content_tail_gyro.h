#pragma once

#include "app/records/tail_gyro_record.h"
#include "ui/framework/animation_form.h"
#include "ui/framework/radio_choice.h"
#include "wizard/forms/ui_tail_gyro.h"

// The tail servo's direction, type and travel. A page or a step frames it.
class CContentTailGyro : public CAnimationForm {
    Q_OBJECT

public:
    using CAnimationForm::CAnimationForm;

    void SetFromRecord(Bytes block);
    void SetServoType(std::uint16_t word);
    void GetTailGyroData(CommandRecord* record) const;
    void GetServoTypeData(CommandRecord* record) const;
    // The writes that these two fill.
    Request TailGyroRequest() const;
    Request ServoTypeRequest() const;

    void MarkChanged() override;
    void WriteForShown() override;
    void RequestForShown() override;
    void OnShown() override;

public slots:
    void SlotReset();
    void ImmediateWriteTailGyro();
    void ImmediateWriteTailGyroLowFreq() { ImmediateWriteTailGyro(); }
    void ImmediateWriteServoType();

signals:
    void SignalServoTypeChosen(std::uint16_t word);

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host);
    void WriteBothBlocks(MissionCode mission);

private:
    void ConnectSignals();
    RadioChoice<TailGyroRecord::Direction> Directions() const;
    RadioChoice<TailServoType> ServoTypes() const;
    TailGyroRecord ShownRecord() const;
    TailServoType ShownServoType() const;
    void WriteDraggedLimit();
    void WriteEdit(MissionCode mission, const Request& block);
    bool SendBothBlocks(MissionCode mission, const Request& gyro, const Request& servoType);

    Ui_TailGyro form_{};
    TailGyroRecord lastRead_;
    bool showsDefaults_ = false;
};

#include "wizard/stick_calibration.h"

#include <QAbstractButton>

void StickCalibration::Setup(QAbstractButton* button, ButtonText text)
{
    button_ = button;
    text_ = text;
}

void StickCalibration::Run(bool start)
{
    const bool sent = start ? Start() : Finish();
    button_->setChecked(sent ? start : !start);
    ShowText();
}

bool StickCalibration::Start() const
{
    return link_.send(
        MISSION_NONE,
        Request::read(CMDCLASS_CALIBRATION_START).orLog(L"CAnimationForm.Read: CmdClass:8\n"));
}

bool StickCalibration::Finish() const
{
    return link_.sendBatch(
        MISSION_NONE,
        {Request::read(CMDCLASS_CALIBRATION_END)
             .orLog(L"KivFormTxCalibration.SlotCalibration: CMDCLASS_CALIBRATION_END\n"),
         Request::read(CMDCLASS_SERVOCFG)
             .orLog(L"KivFormTxCalibration.SlotCalibration: CMDCLASS_SERVOCFG\n")});
}

void StickCalibration::ShowText() const
{
    button_->setText(text_(button_->isChecked()));
}

#pragma once

#include "app/records/gimbal_record.h"
#include "pages/forms/ui_gimbal.h"
#include "pages/forms/ui_gimbal_page.h"
#include "ui/framework/animation_form.h"

// The camera gimbal's servo travel, stabilising gain and manual speed.
class KivFormGimbal : public CAnimationForm, private Ui::GimbalPage {
    Q_OBJECT

public:
    KivFormGimbal(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                  MissionCode mission, MissionCode defaultMission);

    void MarkChanged() override;
    void FillPayload(CommandRecord* record) override;
    void WriteForShown() override { Write(kProductId, CMDCLASS_GIMBAL, Mission()); }
    void RequestForShown() override { Read(kProductId, CMDCLASS_GIMBAL, Mission()); }
    void OnShown() override { Link().pollStatusOnly(); }
    void retranslate() override;

public slots:
    void DefaultParameter() { ReadFlagged(kProductId, CMDCLASS_GIMBAL, DefaultMission()); }
    void WriteJIT();
    void OnUpdate(const GIMBAL& gimbal);

private:
    // One servo's column of the form.
    struct ServoWidgets {
        KivSpinBox* min;
        KivSpinBox* center;
        KivSpinBox* max;
        KivDoubleSpinBox* gain;
        // Checked for a positive gain.
        KivPushButton* sign;
        QLabel* gainHeading;

        GIMBAL::Servo shown() const;
        void show(const GIMBAL::Servo& servo) const;
        void mark(const GIMBAL::Servo& stored) const;
    };

    void ConnectServo(const ServoWidgets& servo);

    Ui_Gimbal form_;
    ServoWidgets pitch_{};
    ServoWidgets roll_{};
    GIMBAL stored_;
};

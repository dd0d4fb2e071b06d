#pragma once

#include "ui/framework/animation_form.h"
#include "wizard/kiv_system_check_handle.h"

// What the system check's page and the wizard's last step share: a check form and its handle.
class CContentSystemCheck : public CAnimationForm {
    Q_OBJECT

public:
    CContentSystemCheck(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins);

    void WriteForShown() override {}
    void RequestForShown() override {}
    void OnShown() override;

    void StartVoltageCheck() { handle_.StartVoltageTimers(); }
    void UpdateReverseButtons(Bytes channelBlock) { handle_.UpdateReverseButtons(channelBlock); }

public slots:
    void OnUpdate(kiv_app::RealtimeModel* model);
    void OnIMUViewUpdate(kiv_app::RealtimeModel* model);
    void OnFeedback(kiv_app::RealtimeModel* model);
    void OnStatus(kiv_app::RealtimeModel* model);

protected:
    void SetupContent(QWidget* host);
    void RetranslateContent(QWidget* host);
    void RestoreAxisImages() { handle_.RestoreAxisImages(); }
    virtual bool TakesLiveData() const = 0;

private:
    Ui_Check form_{};
    KivSystemCheckHandle handle_;
};

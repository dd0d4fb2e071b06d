#include "wizard/content_system_check.h"

CContentSystemCheck::CContentSystemCheck(kiv_module::CoreLibrary* core,
                                         kiv_module::PluginRegistry* plugins)
    : CAnimationForm(core, plugins), handle_(core, plugins)
{
    handle_.setParent(this);
    connect(this, &QGraphicsObject::opacityChanged, &handle_,
            [this] { handle_.SetOnScreen(IsShown()); });
}

void CContentSystemCheck::SetupContent(QWidget* host)
{
    form_.setupUi(host);
    handle_.Initialize(&form_, metaObject()->className());
}

void CContentSystemCheck::RetranslateContent(QWidget* host)
{
    form_.retranslateUi(host);
    handle_.retranslate();
}

void CContentSystemCheck::OnShown()
{
    handle_.DiscardVoltageTest();
    handle_.ResetCheck();
    Link().pollStatusOnly();
    Send(MISSION_CHANNELDATA, Request::read(CMDCLASS_CHANNELDATA));
}

void CContentSystemCheck::OnUpdate(kiv_app::RealtimeModel* model)
{
    if (model && TakesLiveData())
        handle_.UpdateVoltage(model);
}

void CContentSystemCheck::OnIMUViewUpdate(kiv_app::RealtimeModel* model)
{
    if (model && TakesLiveData())
        handle_.UpdateIMUView(model);
}

void CContentSystemCheck::OnFeedback(kiv_app::RealtimeModel* model)
{
    if (TakesLiveData())
        handle_.UpdateFeedback(model);
}

void CContentSystemCheck::OnStatus(kiv_app::RealtimeModel* model)
{
    if (TakesLiveData())
        handle_.UpdateStatus(model);
}

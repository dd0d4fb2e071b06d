#include "pages/kiv_form_check.h"

KivFormCheck::KivFormCheck(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins)
    : CContentSystemCheck(core, plugins)
{
    setupUi(Widget());
    SetupProxy();
    SetupContent(widget);
}

void KivFormCheck::retranslate()
{
    retranslateUi(Widget());
    RetranslateContent(widget);
}

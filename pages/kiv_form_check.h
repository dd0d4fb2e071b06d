#pragma once

#include "pages/forms/ui_check_page.h"
#include "wizard/content_system_check.h"

// The system check as a page of the side menu.
class KivFormCheck : public CContentSystemCheck, public Ui::CheckPage {
    Q_OBJECT

public:
    KivFormCheck(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins);

    void retranslate() override;

protected:
    bool TakesLiveData() const override { return IsShown(); }
};

#include "ui/framework/kiv_form_menu_button.h"

KivFormMenuButton::KivFormMenuButton(const QString& name, const QPixmap& icon)
    : CAnimationForm(nullptr, nullptr)
{
    setupUi(Widget());
    SetupProxy({kInset.x(), kInset.y(), 0, 0});
    setObjectName(name);
    Label_Caption->setText(name);
    for (const char* state : {"BgNormal", "BgFocus", "BgPress", "BgChecked", "BgDisabled"})
        DPB_BUTTON->setProperty(state, icon);
}

void KivFormMenuButton::SetHighlight()
{
    Label_Flag->setPixmap(QPixmap(":/png/Resources/frame/Menu_highlight_flag.png"));
}

void KivFormMenuButton::ClearHighlight()
{
    Label_Flag->clear();
}

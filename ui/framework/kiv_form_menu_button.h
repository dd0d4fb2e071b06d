#pragma once

#include "ui/framework/animation_form.h"
#include "ui/framework/forms/ui_dmb_background.h"

// One entry of the side menu: an icon to click, a caption and the wizard's highlight.
class KivFormMenuButton : public CAnimationForm, public Ui_DMB_BACKGROUND {
    Q_OBJECT

public:
    // The form lies this far inside the entry's geometry.
    static constexpr QPointF kInset{8, 10};

    KivFormMenuButton(const QString& name, const QPixmap& icon);

    void SetHighlight();
    void ClearHighlight();

    void WriteForShown() override {}
    void RequestForShown() override {}
};

#include "ui/widgets/theme.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kInk = 0x23272e;
constexpr QRgb kAccent = 0x1f7ae0;
constexpr QRgb kTint = 0xe3effc;
constexpr QRgb kGrey = 0x8a939f;
constexpr QRgb kLine = 0xc9ced6;
constexpr QRgb kPale = 0xeef0f3;

constexpr int kFontPoints = 9;
constexpr int kLayoutGap = 4;

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled, disabled;
};

constexpr RoleColours kColours[] = {
    {QPalette::Window, kWhite, kWhite},    {QPalette::WindowText, kInk, kGrey},
    {QPalette::Base, kWhite, kPale},       {QPalette::AlternateBase, kPale, kPale},
    {QPalette::Text, kInk, kGrey},         {QPalette::PlaceholderText, kGrey, kLine},
    {QPalette::Button, kPale, kPale},      {QPalette::ButtonText, kInk, kGrey},
    {QPalette::Highlight, kAccent, kLine}, {QPalette::HighlightedText, kWhite, kGrey},
    {QPalette::Link, kAccent, kGrey},      {QPalette::Dark, kLine, kLine},
    {QPalette::ToolTipBase, kTint, kTint}, {QPalette::ToolTipText, kInk, kInk},
};

void drawBox(QPainter& painter, const QRect& area, const QColor& line, const QBrush& fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter.restore();
}

/// Fusion, flatter and tighter: the pages are dense.
class CompactStyle : public QProxyStyle {
public:
    CompactStyle() : QProxyStyle("Fusion") {}

    QPalette standardPalette() const override
    {
        QPalette palette{QColor(kPale), QColor(kWhite)};
        for (const auto& [role, enabled, disabled] : kColours) {
            palette.setColor(role, enabled);
            palette.setColor(QPalette::Disabled, role, disabled);
        }
        return palette;
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
            if (widget && widget->inherits("QGroupBox"))
                return kLayoutGap;
            [[fallthrough]];
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (!box || (part != SC_GroupBoxFrame && part != SC_GroupBoxContents))
            return QProxyStyle::subControlRect(control, option, part, widget);
        const bool titled = !box->text.isEmpty() || box->subControls & SC_GroupBoxCheckBox;
        const QRect frame = box->rect.adjusted(0, titled ? box->fontMetrics.height() + 2 : 0, 0, 0);
        return part == SC_GroupBoxFrame ? frame : frame.adjusted(1, 1, -1, -1);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameGroupBox)
            drawBox(*painter, option->rect, kLine, Qt::NoBrush);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

void applyTheme()
{
    QApplication::setStyle(new CompactStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(QFont("Arial", kFontPoints));
}

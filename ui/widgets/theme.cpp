#include "ui/widgets/theme.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <array>
#include <vector>

namespace {

constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kInk = 0x23272e;
constexpr QRgb kAccent = 0x1f7ae0;
constexpr QRgb kFadedAccent = 0x8fbcef;
constexpr QRgb kTint = 0xe3effc;
constexpr QRgb kGrey = 0x8a939f;
constexpr QRgb kOutline = 0xaab1bb;
constexpr QRgb kLine = 0xc9ced6;
constexpr QRgb kPale = 0xeef0f3;

constexpr int kFontPoints = 9;
constexpr int kGroupBoxMargin = 4;
constexpr std::size_t kSliderLooks = 16;

struct RoleColours {
    QPalette::ColorRole role;
    QRgb enabled, disabled;
};

constexpr RoleColours kColours[] = {
    {QPalette::Window, kWhite, kWhite},
    {QPalette::WindowText, kInk, kGrey},
    {QPalette::Base, kWhite, kPale},
    {QPalette::AlternateBase, kPale, kPale},
    {QPalette::Text, kInk, kGrey},
    {QPalette::PlaceholderText, kGrey, kLine},
    {QPalette::Button, kPale, kPale},
    {QPalette::ButtonText, kInk, kGrey},
    {QPalette::Highlight, kAccent, kFadedAccent},
    {QPalette::HighlightedText, kWhite, kInk},
    {QPalette::Link, kAccent, kGrey},
    {QPalette::Dark, kLine, kLine},
    {QPalette::ToolTipBase, kTint, kTint},
    {QPalette::ToolTipText, kInk, kInk},
};

constexpr std::pair<QStyle::StandardPixmap, const char*> kMessageIcons[]{
    {QStyle::SP_MessageBoxInformation, ":/png/Resources/messages/information.png"},
    {QStyle::SP_MessageBoxWarning, ":/png/Resources/messages/warning.png"},
    {QStyle::SP_MessageBoxQuestion, ":/png/Resources/messages/warning.png"},
    {QStyle::SP_MessageBoxCritical, ":/png/Resources/messages/critical.png"},
};

void drawBox(QPainter& painter, const QRectF& area, const QColor& line, const QBrush& fill,
             qreal radius = 3)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(line);
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

QColor outline(const QStyleOption& option)
{
    constexpr QStyle::State kTabbedTo = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if (!(option.state & QStyle::State_Enabled))
        return kLine;
    const bool lit = option.state & (QStyle::State_On | QStyle::State_MouseOver) ||
                     option.state.testFlags(kTabbedTo);
    return lit ? kAccent : kOutline;
}

void drawButton(QPainter& painter, const QStyleOption& option)
{
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    drawBox(painter, option.rect, outline(option), down ? QColor(kTint) : option.palette.button());
}

// Draws the ground of a radio button or check box, and says whether it needs a mark.
bool drawIndicator(QPainter& painter, const QStyleOption& option, qreal radius)
{
    const bool on = option.state & QStyle::State_On;
    const QColor fill = option.palette.color(on ? QPalette::Highlight : QPalette::Base);
    drawBox(painter, option.rect, on ? fill : outline(option), fill, radius);
    return on;
}

void drawRadioMark(QPainter& painter, const QStyleOption& option)
{
    if (drawIndicator(painter, option, option.rect.width() / 2.0))
        drawBox(painter, option.rect.adjusted(4, 4, -4, -4), kWhite, QColor(kWhite));
}

void drawCheckMark(QPainter& painter, const QStyleOption& option)
{
    if (!drawIndicator(painter, option, 2))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(option.rect).center());
    painter.setPen(QPen(QColor(kWhite), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{-3.5, 0}, {-1, 2.8}, {3.5, -2.8}}));
    painter.restore();
}

// Fusion, flatter and tighter: the pages are dense.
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
        const bool isMargin = metric >= PM_LayoutLeftMargin && metric <= PM_LayoutBottomMargin;
        if (isMargin && qobject_cast<const QGroupBox*>(widget))
            return kGroupBoxMargin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        for (std::size_t i = 0; i < std::size(kMessageIcons); ++i) {
            if (kMessageIcons[i].first == icon)
                return messageIcons_[i];
        }
        return QProxyStyle::standardIcon(icon, option, widget);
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

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || !slider)
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        QStyleOptionSlider plain = *slider;
        plain.palette = sliderLook(slider->palette);
        QProxyStyle::drawComplexControl(control, &plain, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameGroupBox:
            return drawBox(*painter, option->rect, kLine, Qt::NoBrush);
        case PE_PanelButtonCommand:
            return drawButton(*painter, *option);
        case PE_IndicatorRadioButton:
            return drawRadioMark(*painter, *option);
        case PE_IndicatorCheckBox:
            return drawCheckMark(*painter, *option);
        default:
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

private:
    // Fusion keeps a slider's groove and handle in Qt's pixmap cache under a name made from the
    // palette's identity, and Qt never forgets a name. A page marks a changed slider by giving it
    // a new palette, which a slider does not show, so each mark would leave a name behind. A
    // slider is therefore drawn with a kept palette that looks the same, without the mark.
    QPalette sliderLook(const QPalette& palette) const
    {
        QPalette look = palette;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            look.setColor(group, QPalette::WindowText, QColor(kInk));
        for (const QPalette& kept : sliderLooks_) {
            if (kept == look)
                return kept;
        }
        if (sliderLooks_.size() == kSliderLooks)
            sliderLooks_.erase(sliderLooks_.begin());
        return sliderLooks_.emplace_back(look);
    }

    mutable std::vector<QPalette> sliderLooks_;
    // Qt names an icon's pictures after the icon, so each message box would leave its own names.
    const std::array<QIcon, std::size(kMessageIcons)> messageIcons_ = [] {
        std::array<QIcon, std::size(kMessageIcons)> icons;
        for (std::size_t i = 0; i < icons.size(); ++i)
            icons[i] = QIcon(kMessageIcons[i].second);
        return icons;
    }();
};

} // namespace

void applyTheme()
{
    QApplication::setStyle(new CompactStyle);
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(QFont("Arial", kFontPoints));
}

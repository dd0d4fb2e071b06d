#include "ui/help/kiv_app_tolvar.h"

#include "ui/framework/animation_form.h"
#include "ui/help/help_map.h"

#include <QFile>
#include <QMessageBox>

using namespace std::chrono_literals;

namespace {

constexpr auto kPollInterval = 10ms;
constexpr qreal kOpaque = 0.9999;

// Outermost first. The mouse is never over a widget without being over its parent.
void CollectUnderMouse(const QWidget* parent, QWidgetList& found)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget->underMouse()) {
            found << widget;
            CollectUnderMouse(widget, found);
        }
    }
}

void Report(const QString& text)
{
    QMessageBox::critical(nullptr, KivAppTolvar::tr("Application Tolvar System"), text);
}

} // namespace

KivAppTolvar::KivAppTolvar()
{
    connect(&pollTimer_, &QTimer::timeout, this, &KivAppTolvar::SlotTimeout);
}

void KivAppTolvar::AddPainter(std::unique_ptr<KivTolvarPainter> painter)
{
    painters_.push_back(std::move(painter));
}

void KivAppTolvar::Start()
{
    if (!Load())
        return;
    for (const CAnimationForm* page : pages_)
        connect(page, &CAnimationForm::opacityChanged, this,
                &KivAppTolvar::SlotWindowOpacityChanged);
    pollTimer_.start(kPollInterval);
}

bool KivAppTolvar::Load()
{
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) {
        Report(tr("the configure file can not open.."));
        return false;
    }
    QString error;
    int line = -1;
    int column = -1;
    if (document_.setContent(&file, &error, &line, &column))
        return true;
    Report(tr("parse error at line %1, column %2:\n%3\n").arg(line).arg(column).arg(error));
    return false;
}

void KivAppTolvar::Stop()
{
    painters_.clear();
    pollTimer_.stop();
}

void KivAppTolvar::ClearPainters()
{
    for (const auto& painter : painters_)
        painter->Clear();
}

void KivAppTolvar::SlotWindowOpacityChanged()
{
    auto* page = qobject_cast<CAnimationForm*>(sender());
    if (page && page->opacity() > kOpaque)
        currentPage_ = page;
}

void KivAppTolvar::SlotTimeout()
{
    if (!currentPage_)
        return;
    QWidgetList widgets;
    CollectUnderMouse(currentPage_->Widget(), widgets);
    if (widgets != hover_.widgets)
        hover_ = LookUp(widgets);
    if (!hover_.widget)
        return;
    for (const auto& painter : painters_) {
        painter->SetElement(hover_.topic, currentPage_->Widget(), hover_.widget);
        painter->Show();
    }
}

// The innermost widget that has a topic wins, and of its topics the first.
KivAppTolvar::Hover KivAppTolvar::LookUp(const QWidgetList& widgets) const
{
    const QString pageName = currentPage_->Widget()->objectName();
    const QList<QDomElement> topics = ElementsFrom(document_.documentElement());
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        for (const QDomElement& topic : topics) {
            if (!ControlOf(topic, pageName, (*widget)->objectName()).isNull())
                return {widgets, topic, *widget};
        }
    }
    return {widgets, {}, nullptr};
}

#include "ui/help/kiv_app_tolvar.h"

#include "ui/framework/animation_form.h"
#include "ui/help/help_map.h"

#include <QFile>
#include <QMessageBox>

using namespace std::chrono_literals;

namespace {

constexpr auto kPollInterval = 10ms;
constexpr qreal kOpaque = 0.9999;

// The mouse is never over a widget without being over its parent. Later siblings lie on top.
QWidget* InnermostUnderMouse(QWidget* parent)
{
    const QObjectList& children = parent->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* widget = qobject_cast<QWidget*>(*child);
        if (widget && widget->underMouse())
            return InnermostUnderMouse(widget);
    }
    return parent;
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
    QWidget* page = currentPage_->Widget();
    if (QWidget* innermost = InnermostUnderMouse(page); innermost != hover_.innermost)
        hover_ = LookUp(page, innermost);
    if (!hover_.widget)
        return;
    for (const auto& painter : painters_) {
        painter->SetElement(hover_.topic, page, hover_.widget);
        painter->Show();
    }
}

// The innermost widget that has a topic wins, and of its topics the first.
KivAppTolvar::Hover KivAppTolvar::LookUp(const QWidget* page, QWidget* innermost) const
{
    const QList<QDomElement> topics = ElementsFrom(document_.documentElement());
    for (QWidget* widget = innermost; widget != page; widget = widget->parentWidget()) {
        for (const QDomElement& topic : topics) {
            if (!ControlOf(topic, page->objectName(), widget->objectName()).isNull())
                return {innermost, topic, widget};
        }
    }
    return {innermost, {}, nullptr};
}

#include "ui/framework/animation_form.h"

#include "ui/widgets/kiv_spin_box.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QGraphicsLinearLayout>
#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include <typeinfo>

namespace {

// Hosts a page's form, and keeps the user's input from it while the page fades in or out.
class PageProxy : public QGraphicsProxyWidget {
public:
    explicit PageProxy(CAnimationForm* page) : QGraphicsProxyWidget(page), page_(page) {}

protected:
    bool sceneEvent(QEvent* event) override
    {
        if (page_->IsShown() || !StartsInput(event->type()))
            return QGraphicsProxyWidget::sceneEvent(event);
        event->ignore();
        return false;
    }

private:
    static bool StartsInput(QEvent::Type type)
    {
        return type == QEvent::GraphicsSceneMousePress ||
               type == QEvent::GraphicsSceneMouseDoubleClick ||
               type == QEvent::GraphicsSceneWheel || type == QEvent::GraphicsSceneContextMenu ||
               type == QEvent::KeyPress || type == QEvent::InputMethod;
    }

    CAnimationForm* page_;
};

// A spin box's text is its line edit's, which takes the colour. Qt's style keeps a key for each
// palette that it has painted a spin box's frame in, and never lets one go.
QWidget* TextOf(QWidget* widget)
{
    const auto* spinBox = qobject_cast<QAbstractSpinBox*>(widget);
    auto* edit =
        spinBox ? spinBox->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return edit ? edit : widget;
}

void Highlight(bool same, QWidget* widget, QPalette::ColorRole role)
{
    QWidget* text = TextOf(widget);
    QPalette palette = text->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, role, same ? Qt::black : Qt::red);
    text->setPalette(palette);

    QFont font;
    if (!same)
        font.setBold(true);
    widget->setFont(font);
}

std::wstring MissingClassText(const wchar_t* operation, CmdClass cmdClass)
{
    return L"CAnimationForm." + std::wstring(operation) + L": CmdClass:" +
           std::to_wstring(cmdClass) + L"\n";
}

} // namespace

CAnimationForm::CAnimationForm(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                               MissionCode mission, MissionCode defaultMission,
                               QWidget* innerParent)
    : inner_(innerParent), link_(core, plugins), mission_(mission), defaultMission_(defaultMission)
{}

// A proxy that has the focus passes it on when its widget closes, and would crash in the focus
// chain of a widget that is half destroyed.
CAnimationForm::~CAnimationForm()
{
    if (QGraphicsProxyWidget* proxy = inner_.graphicsProxyWidget())
        proxy->clearFocus();
}

void CAnimationForm::SetupProxy(const QMarginsF& margins)
{
    auto* proxy = new PageProxy(this);
    proxy->setWidget(&inner_);
    auto* column = new QGraphicsLinearLayout(Qt::Vertical, this);
    column->setContentsMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    column->addItem(proxy);
}

// A page that has faded out is hidden too, so it keeps no focus and costs no painting.
QVariant CAnimationForm::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemOpacityHasChanged)
        setVisible(opacity() > 0);
    return QGraphicsWidget::itemChange(change, value);
}

void CAnimationForm::OnBegin()
{
    OnShown();
    emit signalEntry();
}

void CAnimationForm::HighlightWidget(bool same, QWidget* widget)
{
    const std::type_info& type = typeid(*widget);
    const bool spinBox =
        type == typeid(QSpinBox) || type == typeid(KivSpinBox) || type == typeid(QDoubleSpinBox);
    Highlight(same, widget, spinBox ? QPalette::Text : QPalette::WindowText);
}

void CAnimationForm::HighlightLabel(bool same, QWidget* widget)
{
    Highlight(same, widget, QPalette::Text);
}

void CAnimationForm::HighlightSlider(bool same, QAbstractSlider* slider, QWidget* readout)
{
    HighlightWidget(same, slider);
    HighlightWidget(same, readout);
}

void CAnimationForm::HighlightChoice(bool same, const QList<QAbstractButton*>& buttons)
{
    for (QAbstractButton* button : buttons)
        HighlightWidget(same || !button->isChecked(), button);
}

Request CAnimationForm::PayloadRequest(CmdClass cmdClass)
{
    return Request::write(cmdClass, [this](CommandRecord* record) { FillPayload(record); });
}

void CAnimationForm::Write(ProductId productId, CmdClass cmdClass, MissionCode mission)
{
    SendFor(productId, mission,
            PayloadRequest(cmdClass).orLog(MissingClassText(L"Write", cmdClass)));
}

void CAnimationForm::Read(ProductId productId, CmdClass cmdClass, MissionCode mission)
{
    SendFor(productId, mission, Request::read(cmdClass).orLog(MissingClassText(L"Read", cmdClass)));
}

void CAnimationForm::ReadFlagged(ProductId productId, CmdClass cmdClass, MissionCode mission)
{
    SendFor(productId, mission,
            Request::defaults(cmdClass).orLog(MissingClassText(L"Read", cmdClass)));
}

void CAnimationForm::Send(MissionCode mission, const Request& request)
{
    SendFor(kProductId, mission, request);
}

bool CAnimationForm::MaySend(const Request& request)
{
    if (showingRecord_)
        return false;
    if (filled_ || !request.overwritesParameters())
        return true;
    RequestForShown();
    return false;
}

void CAnimationForm::SendFor(ProductId productId, MissionCode mission, const Request& request)
{
    if (MaySend(request))
        link_.forProduct(productId).send(mission, request);
}

bool CAnimationForm::SendBatch(MissionCode mission, const std::vector<Request>& requests)
{
    const auto maySend = [this](const Request& request) { return MaySend(request); };
    return std::ranges::all_of(requests, maySend) && link_.sendBatch(mission, requests);
}

QScopedValueRollback<bool> CAnimationForm::ShowingRecord()
{
    filled_ = true;
    return QScopedValueRollback(showingRecord_, true);
}

void CAnimationForm::WriteOncePerDrag(QAbstractSlider* slider, const std::function<void()>& write,
                                      const std::function<void()>& writeDragged)
{
    // Read-outs follow the handle all the way; only the write waits for the release.
    slider->setTracking(true);
    connect(slider, &QAbstractSlider::sliderPressed, this, [this, slider] { DragBegin(slider); });
    connect(slider, &QAbstractSlider::sliderReleased, this,
            [this, slider, end = writeDragged ? writeDragged : write] { DragEnd(slider, end); });
    connect(slider, &QAbstractSlider::valueChanged, this, [slider, write] {
        if (!slider->isSliderDown())
            write();
    });
}

void CAnimationForm::DragBegin(const QAbstractSlider* slider)
{
    dragStart_ = slider->value();
}

void CAnimationForm::DragEnd(const QAbstractSlider* slider,
                             const std::function<void()>& write) const
{
    if (slider->value() != dragStart_)
        write();
}

void CAnimationForm::ShowOnSlider(QAbstractSlider* slider, int value)
{
    if (!slider->isSliderDown())
        slider->setValue(value);
}

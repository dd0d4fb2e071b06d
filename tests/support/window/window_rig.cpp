#include "tests/support/window/window_rig.h"

#include "app/kiv_core_receiver.h"
#include "app/views.h"
#include "ui/framework/animation_form.h"
#include "ui/window/program.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

void require(bool done, const QString& what)
{
    if (!done)
        throw std::runtime_error("gave up on: " + what.toStdString());
}

QPoint clickPoint(const QWidget* widget)
{
    const bool hasIndicator =
        qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget);
    return {hasIndicator ? 6 : widget->width() / 2, widget->height() / 2};
}

// A page's widget gets its mouse events through the view that shows it.
std::pair<QWidget*, QPoint> clickTarget(QWidget* widget)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QGraphicsProxyWidget* proxy = widget->window()->graphicsProxyWidget();
    if (!proxy)
        return {widget, clickPoint(widget)};
    const QGraphicsView* view = proxy->scene()->views().front();
    const QPointF inScene = proxy->mapToScene(widget->mapTo(widget->window(), clickPoint(widget)));
    return {view->viewport(), view->mapFromScene(inScene)};
}

} // namespace

WindowRig::WindowRig()
{
    QObject::connect(&dialogWatch_, &QTimer::timeout, [this] { attendToDialogs(); });
    dialogWatch_.start(10);
}

WindowRig::~WindowRig()
{
    quit();
}

web::Server& WindowRig::server()
{
    if (!server_) {
        server_ = std::make_unique<web::Server>();
        server_->serve(web::kNewsletterList, {.status = 404});
    }
    return *server_;
}

void WindowRig::launch()
{
    program_ = std::make_unique<Program>();
    followMissions();
}

void WindowRig::start()
{
    controller.plug();
    launch();
    require(waitUntil([this] { return completed(MISSION_READ_ALL) > 0; }), "reading everything");
    waitForPage("SensorMountingPage");
    controller.clearRequests();
}

void WindowRig::quit()
{
    program_.reset();
    running_.clear();
    outcomes_.clear();
}

// core reports outcomes in the order of the starts. The model may have moved on by the time the
// window's own slot returns, so the code is taken from the start.
void WindowRig::followMissions()
{
    const auto* view = window()->findChild<KivMissionView*>();
    const auto end = [this](bool completed) {
        outcomes_.push_back({running_.front(), completed});
        running_.pop_front();
    };
    QObject::connect(view, &KivMissionView::SignalMissionStart,
                     [this](auto* model) { running_.push_back(model->missionCode); });
    QObject::connect(view, &KivMissionView::SignalTransMissionComplete, [end] { end(true); });
    QObject::connect(view, &KivMissionView::SignalTransMissionBreak, [end] { end(false); });
}

void WindowRig::settle()
{
    const auto idle = [this] {
        const std::size_t before = outcomes_.size();
        QCoreApplication::sendPostedEvents(KivCoreReceiver::instance());
        return running_.empty() && outcomes_.size() == before;
    };
    require(waitUntil(idle), "the commands under way");
}

int WindowRig::completed(MissionCode mission) const
{
    return static_cast<int>(std::ranges::count(outcomes_, Outcome{mission, true}));
}

int WindowRig::broken(MissionCode mission) const
{
    return static_cast<int>(std::ranges::count(outcomes_, Outcome{mission, false}));
}

QWidget* WindowRig::window() const
{
    return topLevel("KivMainWindow");
}

QWidget* WindowRig::splash() const
{
    return topLevel("KivWelcomeWindow");
}

QList<CAnimationForm*> WindowRig::formsIn(const QString& viewName) const
{
    QList<CAnimationForm*> forms;
    for (QGraphicsItem* item : child<QGraphicsView>(window(), viewName)->scene()->items()) {
        if (auto* form = qobject_cast<CAnimationForm*>(item->toGraphicsObject()))
            forms << form;
    }
    return forms;
}

CAnimationForm* WindowRig::page(const QString& formName) const
{
    for (CAnimationForm* form : formsIn("GV_PAGE")) {
        if (form->Widget()->objectName() == formName)
            return form;
    }
    throw std::runtime_error("no page " + formName.toStdString());
}

CAnimationForm* WindowRig::shownPage() const
{
    QList<CAnimationForm*> visible = formsIn("GV_PAGE");
    visible.removeIf([](const CAnimationForm* form) { return form->opacity() == 0; });
    return visible.size() == 1 && visible.front()->opacity() == 1 ? visible.front() : nullptr;
}

QString WindowRig::shownPageName() const
{
    return shownPage() ? shownPage()->Widget()->objectName() : QString();
}

void WindowRig::waitForPage(const QString& formName)
{
    require(waitUntil([&] { return shownPageName() == formName; }), "showing " + formName);
    settle();
}

QAbstractButton* WindowRig::menuButton(const QString& menuEntry) const
{
    const QList<CAnimationForm*> entries = formsIn("GV_MENU");
    const auto entry = std::ranges::find(entries, menuEntry, &QObject::objectName);
    require(entry != entries.end(), "finding the menu entry " + menuEntry);
    return child<QAbstractButton>((*entry)->Widget(), "DPB_BUTTON");
}

void WindowRig::openPage(const QString& menuEntry)
{
    settle();
    require(find("GV_MENU")->isEnabled(), "using the side menu");

    CAnimationForm* entered = nullptr;
    const QObject listener;
    for (CAnimationForm* form : formsIn("GV_PAGE"))
        QObject::connect(form, &CAnimationForm::signalEntry, &listener,
                         [&entered, form] { entered = form; });
    menuButton(menuEntry)->click();
    require(entered, "opening " + menuEntry);
    waitForPage(entered->Widget()->objectName());
}

void WindowRig::openWizardStep(const QString& formName)
{
    if (find("DPB_WIZARD")->isEnabled()) {
        click("DPB_WIZARD");
        waitForPage("Step1Page");
    }
    while (shownPageName() != formName) {
        const CAnimationForm* left = shownPage();
        click("PB_NEXT");
        require(waitUntil([&] { return shownPage() && shownPage() != left; }), "the next step");
        settle();
    }
}

const QWidget* WindowRig::rootOf(const QString& name) const
{
    CAnimationForm* shown = shownPage();
    return shown && shown->Widget()->findChild<QWidget*>(name) ? shown->Widget() : window();
}

bool WindowRig::marked(const QString& name) const
{
    const QWidget* widget = find(name);
    // A spin box shows its text, and so the mark, with its line edit.
    if (const auto* spinBox = qobject_cast<const QAbstractSpinBox*>(widget))
        widget = spinBox->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    const QPalette& palette = widget->palette();
    return palette.color(QPalette::Active, QPalette::WindowText) == Qt::red ||
           palette.color(QPalette::Active, QPalette::Text) == Qt::red;
}

void WindowRig::click(QWidget* widget)
{
    const auto [target, point] = clickTarget(widget);
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

QPoint WindowRig::placeInWindow(QWidget* widget) const
{
    const auto [target, point] = clickTarget(widget);
    return target->mapTo(window(), point);
}

void WindowRig::type(const QString& name, const QString& text)
{
    auto* box = find<QAbstractSpinBox>(name);
    require(box->isEnabled() && box->isVisible(), "typing into " + name);
    box->selectAll();
    QTest::keyClicks(box, text);
}

void WindowRig::enter(const QString& name, const QString& text)
{
    type(name, text);
    QTest::keyClick(find(name), Qt::Key_Return);
}

void WindowRig::drag(const QString& name, const std::vector<int>& values)
{
    auto* slider = find<QAbstractSlider>(name);
    require(slider->isEnabled() && slider->isVisible(), "dragging " + name);
    slider->setSliderDown(true);
    for (const int value : values)
        slider->setSliderPosition(value);
    slider->setSliderDown(false);
}

void WindowRig::chooseMenuItem(const QString& text)
{
    for (const QMenu* menu : window()->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->data().toString() == text)
                return action->trigger();
        }
    }
    require(false, "finding the menu item " + text);
}

void WindowRig::whenDialog(const char* className, std::function<void(QDialog*)> action)
{
    dialogActions_.emplace_back(className, std::move(action));
}

void WindowRig::attendToDialogs()
{
    const QPointer dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        messages << box->text();
        if (onMessage)
            onMessage(box);
        (box->button(answer) ? box->button(answer) : box->buttons().front())->click();
    } else if (dialog && !dialogActions_.empty() &&
               dialog->inherits(dialogActions_.front().first)) {
        // Not from this timer's own slot: it has to go on firing while the action waits.
        QTimer::singleShot(0, dialog, [dialog, action = std::move(dialogActions_.front().second)] {
            action(dialog);
        });
        dialogActions_.pop_front();
    }
}

void WindowRig::expectTidy(const QString& screenshotName)
{
    CAnimationForm* shown = shownPage();
    require(shown, "a page to look at");
    screenshot(window(), screenshotName);
    const QSizeF room = find("GV_PAGE")->size();
    EXPECT_LE(shown->size().width(), room.width()) << qPrintable(screenshotName);
    EXPECT_LE(shown->size().height(), room.height()) << qPrintable(screenshotName);
    EXPECT_EQ(clippedWidgets(shown->Widget()).join(' '), "") << qPrintable(screenshotName);
}

#include "tests/soak/soak.h"
#include "ui/framework/animation_form.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace std::chrono_literals;

namespace {

bool isUsable(const QWidget* widget)
{
    return widget && widget->isEnabled() && widget->isVisible();
}

bool takesInput(const QWidget* widget)
{
    return std::ranges::any_of(std::array{"QAbstractButton", "QAbstractSlider", "QAbstractSpinBox",
                                          "QComboBox", "QLineEdit"},
                               [widget](const char* kind) { return widget->inherits(kind); });
}

// Reading the flight log is left out, as it ends the program. The upgrade comes last, as its
// page cannot be left until it is dealt with.
constexpr std::pair<const char*, const char*> kMenuItems[]{
    {"TB_TOOL", "Reset to factory default"},
    {"TB_TOOL", "Disabled All Knob"},
    {"TB_TOOL", "Check For Updates..."},
    {"DTB_ABOUT", "Info"},
    {"DTB_ABOUT", "Error Code"},
    {"TB_TOOL", "Firmware upgrade"},
};

} // namespace

void Soak::editPages()
{
    for (int left = dice_.between(1, 4); left > 0; --left) {
        changePage();
        // Otherwise the next click comes while the page is still fading in.
        if (dice_.chance(80))
            editPage();
    }
}

void Soak::walkWizard()
{
    press("DPB_WIZARD");
    for (int left = dice_.between(1, 10); left > 0; --left) {
        editPage();
        if (dice_.chance(10))
            changePage();
        else
            press(dice_.chance(85) ? "PB_NEXT" : "PB_BACK");
        pause(20ms);
    }
}

// The window makes some dialogs and pictures when they are first wanted, and keeps them. Each is
// made here, before the heap is first judged, so that a late first use does not pass for growth.
void Soak::warmUp()
{
    step("== warm-up");
    for (const auto& [button, item] : kMenuItems) {
        choose(button, item);
        recover();
    }
    for (CAnimationForm* entry : formsIn("GV_MENU")) {
        openPage(entry);
        editPage();
        recover();
    }
    messages.clear();
}

void Soak::useMenus()
{
    for (int left = dice_.between(1, 3); left > 0; --left) {
        const auto [button, item] = dice_.oneOf(kMenuItems);
        choose(button, item);
        press(dice_.chance(25) ? "TB_CHINESE" : "TB_ENGLISH");
        pause(dice_.time(0, 200));
    }
}

void Soak::changePage()
{
    CAnimationForm* entry = dice_.oneOf(formsIn("GV_MENU"));
    press(dice_.chance(50) ? "DPB_MENU_UP" : "DPB_MENU_DOWN");
    if (find("GV_MENU")->isEnabled())
        openPage(entry);
}

void Soak::openPage(CAnimationForm* entry)
{
    step("page " + entry->objectName());
    ++tally_["page changes"];
    child<QAbstractButton>(entry->Widget(), "DPB_BUTTON")->click();
    pause(20ms);
}

void Soak::editPage()
{
    static constexpr const char* kButtons[]{"DPB_WRITE", "DPB_READ", "DPB_WRITEALL"};
    require(waitUntil([this] { return shownPage(); }), "a page is shown");
    // While everything is being read the page takes no input.
    if (dice_.chance(80))
        std::ignore = waitUntil([this] { return find("GV_PAGE")->isEnabled(); }, 5s);
    if (dice_.chance(10))
        pull_.start(dice_.time(0, 100));
    for (int left = dice_.between(1, 8); left > 0; --left) {
        if (dice_.chance(15)) {
            press(dice_.oneOf(kButtons));
        } else if (shownPage() && find("GV_PAGE")->isEnabled()) {
            ++tally_["edits on " + shownPageName()];
            editOneOf(shownPage()->Widget());
        }
        pause(dice_.time(0, 30));
    }
}

void Soak::editOneOf(const QWidget* root)
{
    static constexpr Qt::Key kKeys[]{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_End};
    QWidgetList controls = root->findChildren<QWidget*>();
    controls.removeIf(
        [](const QWidget* widget) { return !isUsable(widget) || !takesInput(widget); });
    if (controls.isEmpty())
        return;
    QWidget* control = dice_.oneOf(controls);
    step("edit " + control->objectName());
    if (control->inherits("QAbstractButton")) {
        click(control);
    } else if (dice_.chance(25) || control->inherits("QComboBox")) {
        QTest::keyClick(control, dice_.oneOf(kKeys));
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
        // Replies come in while the handle is held.
        slider->setSliderDown(true);
        slider->setSliderPosition(dice_.between(slider->minimum(), slider->maximum()));
        pause(dice_.time(0, 60));
        slider->setSliderDown(false);
    } else {
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        const int number = dice_.between(-300, 3000);
        QTest::keyClicks(control,
                         QString::number(number / dice_.oneOf(std::array{1.0, 10.0, 100.0})));
        if (dice_.chance(80))
            QTest::keyClick(control, Qt::Key_Return);
    }
}

// False when the button is not there for a pilot to press.
bool Soak::press(const QString& name)
{
    auto* button = window()->findChild<QWidget*>(name);
    if (!button && shownPage() && find("GV_PAGE")->isEnabled())
        button = shownPage()->Widget()->findChild<QWidget*>(name);
    if (!isUsable(button))
        return false;
    step("press " + name);
    ++tally_["buttons and menu items"];
    click(button);
    return true;
}

void Soak::choose(const QString& button, const QString& item)
{
    if (!isUsable(find(button)))
        return;
    step("choose " + item);
    ++tally_["buttons and menu items"];
    chooseMenuItem(item);
}

// The rig answers the message boxes, and the progress dialogs have to close by themselves.
void Soak::attendToDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->inherits("QMessageBox") ||
        QByteArray(dialog->metaObject()->className()).endsWith("ProgressDialog"))
        return;
    // Not from the attendant's own slot, which has the cable to see to meanwhile.
    QTimer::singleShot(0, dialog, [this, dialog] {
        if (attended_.contains(dialog) || !dialog->isVisible())
            return;
        attended_ << dialog;
        useDialog(dialog);
        attended_.removeOne(dialog);
    });
}

void Soak::useDialog(QDialog* dialog)
{
    step(QString("dialog ") + dialog->metaObject()->className());
    if (dialog->inherits("QFileDialog")) {
        child<QLineEdit>(dialog, "fileNameEdit")->setText(configFile_);
        dialog->accept();
    } else if (dialog->inherits("InternalFunctionDialog")) {
        useLocalUpgrade(dialog);
    } else {
        pause(dice_.time(0, 200));
        editOneOf(dialog);
        dialog->done(dice_.chance(50) ? QDialog::Accepted : QDialog::Rejected);
    }
}

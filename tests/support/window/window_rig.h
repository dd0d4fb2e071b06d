#pragma once

#include "app/global_cfg.h"
#include "app/mission_code.h"
#include "app/string_resource.h"
#include "tests/support/qt/gui.h"
#include "tests/support/simulator/controller.h"
#include "tests/support/web/web_server.h"

#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

class CAnimationForm;
class Program;
class QAbstractSlider;

// The real program against the simulated controller, worked as a user would. A step that cannot be
// done throws, which fails the test.
class WindowRig {
public:
    WindowRig();
    virtual ~WindowRig();

    // Change these before the program starts.
    GlobalCfg cfg;
    sim::Controller controller;

    // The stand-in web server, started by the first call; until then there is no network. It has
    // no newsletter, which would be stored beside the test program for other tests to find.
    web::Server& server();

    // Starts the program and waits for nothing.
    void launch();
    // Plugs in, launches and waits for the filled mounting page. The request log is then empty.
    void start();
    void quit();

    QWidget* window() const;
    QWidget* splash() const;
    // The pages in "GV_PAGE", or the side menu's entries in "GV_MENU".
    QList<CAnimationForm*> formsIn(const QString& viewName) const;
    // By the name of its form's root, such as "SensorMountingPage", whether shown or not.
    CAnimationForm* page(const QString& formName) const;
    // Null while pages fade.
    CAnimationForm* shownPage() const;
    QString shownPageName() const;
    void waitForPage(const QString& formName);
    QAbstractButton* menuButton(const QString& menuEntry) const;
    // Clicks the side menu's entry and waits for its page.
    void openPage(const QString& menuEntry);
    // Starts the wizard, unless it runs, and goes on with NEXT up to this step.
    void openWizardStep(const QString& formName);

    // A widget of the shown page, or else of the window.
    template <typename Wanted = QWidget>
    Wanted* find(const QString& name) const
    {
        return child<Wanted>(rootOf(name), name);
    }
    // The text of a label, button or edit box; the value of a spin box or slider.
    QString text(const QString& name) const { return find(name)->property("text").toString(); }
    double value(const QString& name) const { return find(name)->property("value").toDouble(); }
    bool checked(const QString& name) const { return find(name)->property("checked").toBool(); }
    // Whether the page shows the control as differing from the controller.
    bool marked(const QString& name) const;

    // With the mouse, so a control that is disabled, hidden or covered does not react.
    void click(QWidget* widget);
    void click(const QString& name) { click(find(name)); }
    // Where such a click lands.
    QPoint placeInWindow(QWidget* widget) const;
    // Replaces a spin box's text, without and with Return.
    void type(const QString& name, const QString& text);
    void enter(const QString& name, const QString& text);
    // Takes the handle, moves it through these values and lets it go.
    void drag(const QString& name, const std::vector<int>& values);
    // An item of the title bar's menus, by its English text.
    void chooseMenuItem(const QString& text);

    // Waits until every command sent so far has had its outcome, and those that followed from it.
    void settle();
    int completed(MissionCode mission) const;
    int broken(MissionCode mission) const;
    // Counts from here on; commands under way keep their place.
    void forgetOutcomes() { outcomes_.clear(); }

    // Message boxes are answered as they appear, with `answer` if they have such a button.
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    std::function<void(QMessageBox*)> onMessage;
    // Runs once, when the next modal dialog of that class is open. It has to see to its closing.
    void whenDialog(const char* className, std::function<void(QDialog*)> action);

    // Checks that nothing on the shown page is clipped, and takes a screenshot of the window.
    void expectTidy(const QString& screenshotName);

private:
    struct Outcome {
        int mission;
        bool completed;
        bool operator==(const Outcome&) const = default;
    };

    const QWidget* rootOf(const QString& name) const;
    void followMissions();
    void attendToDialogs();

    StringResource texts_;
    std::unique_ptr<web::Server> server_;
    std::unique_ptr<Program> program_;
    std::deque<int> running_;
    std::vector<Outcome> outcomes_;
    std::deque<std::pair<const char*, std::function<void(QDialog*)>>> dialogActions_;
    QTimer dialogWatch_;
};

class WindowTest : public testing::Test, public WindowRig {};

#pragma once

#include "tests/soak/dice.h"
#include "tests/soak/usage.h"
#include "tests/support/window/window_rig.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <map>

// A restless pilot with a bad cable. Each round spoils the link, works the window, and then mends
// the link and sees the window come back. Every step goes to stdout, the result to stderr.
class Soak : WindowRig {
public:
    explicit Soak(unsigned seed);

    // Ends the process when the program breaks a promise.
    void run(std::chrono::seconds duration);

private:
    struct Activity {
        const char* name;
        void (Soak::*act)();
        // The requests that most of the round's faults aim at.
        sim::Command target;
        int weight;
    };

    // soak.cpp
    void followProgram();
    void playRound(const Activity& activity);
    void spoilLink(sim::Command target);
    void attendToCable();
    void recover();
    QString obstacle();
    void nudge();
    void step(const QString& what);
    void require(bool holds, const QString& promise);
    void report() const;
    static void pause(std::chrono::milliseconds time);

    // soak_edits.cpp
    void warmUp();
    void editPages();
    void walkWizard();
    void useMenus();
    void changePage();
    void openPage(CAnimationForm* entry);
    void editPage();
    void editOneOf(const QWidget* root);
    bool press(const QString& name);
    void choose(const QString& button, const QString& item);
    void attendToDialog();
    void useDialog(QDialog* dialog);

    // soak_transfers.cpp
    void exportSetUp();
    void importSetUp();
    void upgradeOnline();
    void upgradeLocally();
    void publishImage();
    void useLocalUpgrade(QDialog* dialog);
    void awaitVerdict();
    void judge(const QString& message);
    sim::Bytes stamped(sim::Bytes eeprom);
    bool flashed() const;

    const unsigned seed_;
    Dice dice_;
    Usage usage_;
    QElapsedTimer clock_;
    std::map<QString, int> tally_;

    QTimer attendant_;
    QTimer pull_;
    QTimer plugBack_;
    // One dialog may open on top of another.
    QList<QDialog*> attended_;

    // As the program has been told.
    bool online_ = false;
    int missions_ = 0;
    bool verdictDue_ = false;
    std::atomic<int> requests_ = 0;

    const QTemporaryDir folder_;
    const QString configFile_ = folder_.filePath("heli.orvo");
    const QString imageFile_ = folder_.filePath("firmware.hex");
    // What those files held when the transfer began.
    QByteArray config_, image_;
    bool local_ = false;
    sim::Bytes firstSetUp_;
};

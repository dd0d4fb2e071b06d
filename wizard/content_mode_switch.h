#pragma once

#include "app/records/channel_block.h"
#include "wizard/channel_page.h"
#include "wizard/forms/ui_remote_ii.h"

#include <QTimer>

#include <optional>

// Shows where the transmitter's control-mode switch stands, and lets the pilot choose the flight
// mode of the position that it stands in.
class CContentModeSwitch : public ChannelPage {
    Q_OBJECT

public:
    using ChannelPage::ChannelPage;

    void ShowModeSwitch(std::int16_t value);
    void retranslate() override;

public slots:
    void WriteAttiMode() { WriteMode(atti_); }
    void WriteAuto() { WriteMode(auto_); }
    void DelayAttiUpdate() { atti_.followsController = true; }
    void DelayAutoUpdate() { auto_.followsController = true; }

protected:
    // Builds the form in `host`. Called once.
    void SetupModeWidgets(QWidget* host);
    void ShowMode(const ChannelBlock& block);
    // For controller models 2 and 3, whose Auto position is plain "Atti." without a GPS.
    void SetAutoIsAtti(bool atti);

private:
    struct Look {
        int state;
        bool selectable;

        bool operator==(const Look&) const = default;
    };

    // What stands on the scale for one of the two positions with a flight mode.
    struct Selector {
        explicit Selector(ModePosition modePosition) : position(modePosition) {}

        ModePosition position;
        AttiControl* control = nullptr;
        PictureButton* left = nullptr;
        PictureButton* right = nullptr;
        // Takes the place of the three above where the controller's modes are fixed.
        QLabel* label = nullptr;

        std::optional<Look> drawn;
        // False just after a click, while the polls may still carry the old choice.
        bool followsController = true;
        QTimer hold;
    };

    using Slot = void (CContentModeSwitch::*)();
    void SetupButtons(Selector& selector, Slot write, Slot endHold);
    void SetupLabel(Selector& selector, const char* name) const;
    void ShowLabelTexts();
    static void ShowSelector(Selector& selector, bool current);
    void WriteMode(Selector& selector);

    Ui_RemoteII form_{};
    QWidget* host_ = nullptr;
    Selector atti_{ModePosition::Atti};
    Selector auto_{ModePosition::Auto};
    RemoteMode reported_;
    bool autoIsAtti_ = false;
};

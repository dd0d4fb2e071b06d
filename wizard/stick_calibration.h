#pragma once

#include "app/requester.h"

#include <QString>

class QAbstractButton;

// Starts and finishes the controller's stick calibration. Its button is checked, and reads
// "FINISH", from the moment the start has gone out until the finish has.
class StickCalibration {
public:
    // Each page translates the button's two texts in its own context.
    using ButtonText = QString (*)(bool running);

    explicit StickCalibration(const Requester& link) : link_(link) {}

    void Setup(QAbstractButton* button, ButtonText text);
    void Run(bool start);
    // To be called after the form's retranslation, which knows only the idle text.
    void ShowText() const;

private:
    bool Start() const;
    bool Finish() const;

    Requester link_;
    QAbstractButton* button_ = nullptr;
    ButtonText text_ = nullptr;
};

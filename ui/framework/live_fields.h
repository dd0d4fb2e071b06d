#pragma once

#include <QSet>
#include <QSpinBox>

// Spin boxes that follow the controller's live values, except those that the user is typing in.
class LiveFields {
public:
    void hold(const QSpinBox* field) { held_.insert(field); }
    void releaseAll() { held_.clear(); }
    bool isHeld(const QSpinBox* field) const { return held_.contains(field); }

    // An unchanged value is not set again, since that would move the user's cursor.
    void show(QSpinBox* field, int value) const
    {
        if (!isHeld(field) && field->value() != value)
            field->setValue(value);
    }

private:
    QSet<const QSpinBox*> held_;
};

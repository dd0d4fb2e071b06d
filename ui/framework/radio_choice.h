#pragma once

#include <QAbstractButton>

#include <optional>
#include <vector>

// Radio buttons that stand for the values of one field of a record.
template <typename Value>
class RadioChoice {
public:
    struct Option {
        QAbstractButton* button;
        Value value;
    };

    RadioChoice(std::initializer_list<Option> options) : options_(options) {}

    // Empty while no button is checked.
    std::optional<Value> checked() const
    {
        for (const Option& option : options_) {
            if (option.button->isChecked())
                return option.value;
        }
        return std::nullopt;
    }

    // A value that has no button leaves the buttons as they are.
    void check(Value value) const
    {
        for (const Option& option : options_) {
            if (option.value == value)
                option.button->setChecked(true);
        }
    }

    QList<QAbstractButton*> buttons() const
    {
        QList<QAbstractButton*> all;
        for (const Option& option : options_)
            all.append(option.button);
        return all;
    }

private:
    std::vector<Option> options_;
};

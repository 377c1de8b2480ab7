#pragma once

#include <QString>

#include <optional>

// What an editing keypad does with one key: the text after the key, and whether the key was
// refused for length or value (the keypad then runs its over-limit callback).
struct NumericKeyResult {
    QString text;
    bool overLimit = false;
    bool operator==(const NumericKeyResult &) const = default;
};

// The typing rules of the two editing number pads, on plain texts. Keys always act at the end
// of the text.
class NumericKeypadRules {
public:
    struct Limits {
        std::optional<int> maxLength;
        bool isDecimal = false;
        std::optional<double> maxValue; // decimal mode only
    };

    // Digit keypad: `key` is one digit or "." (on-screen key or physical key alike: the callers
    // apply their own point checks first).
    static NumericKeyResult typeDigitPad(const QString &text, const QString &key, const Limits &limits);
    // Confirm keypad: a digit or "00"; a key that makes the value exceed `maxValue` is taken back.
    static NumericKeyResult typeConfirmPad(const QString &text, const QString &key,
                                           std::optional<double> maxValue);

    // Exact comparison of a typed number ("100.", "0.5", "007") with a limit; -1, 0 or 1. A text
    // that is not a number counts as 0.
    static int compareToLimit(const QString &text, double limit);
};

#pragma once

#include <QString>

// The state of a text field as an input formatter sees it: the text and the collapsed caret.
struct TextEditValue {
    QString text;
    int caret = 0;
    bool operator==(const TextEditValue &) const = default;
};

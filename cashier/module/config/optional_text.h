#pragma once

// The two questions the selling screens ask of a text field a record may leave out: does it hold
// anything, and is it exactly a given code. An absent field answers no to both.

#include <QString>

#include <optional>

namespace OptionalText {
inline bool filled(const std::optional<QString> &text) { return text && !text->isEmpty(); }
inline bool is(const std::optional<QString> &text, const char *code) { return text && *text == QLatin1String(code); }
} // namespace OptionalText

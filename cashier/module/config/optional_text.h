#pragma once

// The two questions the selling screens ask of a text field a record may leave out: does it hold
// anything, and is it exactly a given code. An absent field answers no to both.

#include <QLatin1StringView>
#include <QString>

#include <optional>

namespace OptionalText {
inline bool filled(const std::optional<QString> &text) { return text && !text->isEmpty(); }
// The codes are the named ones of the code tables, never a bare literal.
inline bool is(const std::optional<QString> &text, QLatin1StringView code) { return text && *text == code; }
} // namespace OptionalText

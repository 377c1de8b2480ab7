#pragma once

#include <QLatin1StringView>

// The keys of the on-screen number pads that a typed text is compared with: a text that
// is just "0" is replaced by the next digit.
namespace KeypadKey {
inline constexpr QLatin1StringView zero{"0"};
inline constexpr QLatin1StringView doubleZero{"00"}; // the double-zero key
} // namespace KeypadKey

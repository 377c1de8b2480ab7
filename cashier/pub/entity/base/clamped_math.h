#pragma once

#include <QtGlobal>

namespace entity {

// Saturates instead of wrapping on values no till can hold.
qint64 clampToQint64(__int128 value);

// What is left of `total` once `used` is taken off (a refundable count or amount), computed without
// overflow. An absurd server number can neither wrap the result nor make more refundable than
// there was: the result is at most `total` (when that is not negative) and stays within qint64;
// a clamped result is logged with `what`.
qint64 remainingOf(qint64 total, qint64 used, const char *what);

} // namespace entity

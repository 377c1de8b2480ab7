#pragma once

#include <QtGlobal>

// The card state of a member row of the back office ("deleteStatus", a number).
namespace MemberCardStatus {
inline constexpr qint64 normal = 0;
inline constexpr qint64 cancelled = 1;
} // namespace MemberCardStatus

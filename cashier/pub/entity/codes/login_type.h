#pragma once

#include <QLatin1StringView>

// How a user logs in ("loginType").
namespace LoginType {
inline constexpr QLatin1StringView account{"1"}; // account and password
inline constexpr QLatin1StringView sms{"2"}; // phone number and SMS code
} // namespace LoginType

#pragma once

#include <QLatin1StringView>

// How a service fee is counted ("serviceFeeType").
namespace ServiceFeeType {
inline constexpr QLatin1StringView perPerson{"1"};
inline constexpr QLatin1StringView fixed{"2"};
inline constexpr QLatin1StringView percentage{"3"}; // "fee" per cent of the amount
} // namespace ServiceFeeType

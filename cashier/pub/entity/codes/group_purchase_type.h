#pragma once

#include <QLatin1StringView>

// The local-life platform of a group-buy voucher ("groupPurchaseType" of a binding row, "source"
// of a voucher request).
namespace GroupPurchaseType {
inline constexpr QLatin1StringView meituan{"1"};
inline constexpr QLatin1StringView douyin{"2"};
inline constexpr QLatin1StringView kuaishou{"3"};
inline constexpr QLatin1StringView taobao{"6"};
inline constexpr QLatin1StringView zfb{"7"}; // Alipay
} // namespace GroupPurchaseType

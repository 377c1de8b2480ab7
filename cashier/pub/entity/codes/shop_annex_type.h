#pragma once

#include <QLatin1StringView>

// The kind of a shop's attachment ("annexType").
namespace ShopAnnexType {
inline constexpr QLatin1StringView logo{"05"};
} // namespace ShopAnnexType

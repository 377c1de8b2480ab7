#pragma once

#include <QLatin1StringView>

// A delivery-platform store's binding ("isThirdShop" of the binding queries).
namespace TakeawayBindStatus {
inline constexpr QLatin1StringView bound{"1"};
inline constexpr QLatin1StringView unbound{"2"};
} // namespace TakeawayBindStatus

// The platform of a store operation finished in the browser (the hand-over dialog's platform).
namespace TakeawayStorePlatform {
inline constexpr QLatin1StringView meituan{"1"};
inline constexpr QLatin1StringView eleme{"2"};
inline constexpr QLatin1StringView jd{"3"};
} // namespace TakeawayStorePlatform

// The platform of a store as the store settings and the device binding send it ("thirdShopType").
namespace TakeawayThirdShopType {
inline constexpr QLatin1StringView meituan{"1"};
inline constexpr QLatin1StringView eleme{"2"};
inline constexpr QLatin1StringView douyin{"7"};
inline constexpr QLatin1StringView jd{"9"};
} // namespace TakeawayThirdShopType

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

// The states and settings of a platform store as its detail reports them (the store settings tab).
namespace TakeawayStoreState {
// "isOpen" of a Meituan or Eleme store.
inline constexpr QLatin1StringView open{"1"};
inline constexpr QLatin1StringView closed{"3"};
// "statusMerchantSettings" of a Douyin store: accepting orders.
inline constexpr QLatin1StringView douyinAccepting{"1"};
// "closeStatus" of a JD store.
inline constexpr QLatin1StringView jdOpen{"0"};
inline constexpr QLatin1StringView jdClosed{"1"};
} // namespace TakeawayStoreState

// What the store settings send: "shopStatus" of a store status change, the Douyin "status", the
// "acceptOrderType" both sent and read ("1" automatic, "2" by hand).
namespace TakeawayStoreChange {
inline constexpr int openShop = 1;
inline constexpr int closeShop = 2;
inline constexpr QLatin1StringView douyinAccept{"1"};
inline constexpr QLatin1StringView douyinStop{"0"};
inline constexpr int acceptAutomatically = 1;
inline constexpr int acceptByHand = 2;
inline constexpr QLatin1StringView automaticCode{"1"};
inline constexpr QLatin1StringView byHandCode{"2"};
} // namespace TakeawayStoreChange

// The settings a store's detail shows as texts.
namespace TakeawayStoreSetting {
inline constexpr QLatin1StringView supported{"1"};            // "invoiceSupport", "supportInvoice"
inline constexpr QLatin1StringView sameDay{"0"};              // "preBookMinDays"
inline constexpr QLatin1StringView notSupported{"0"};         // Meituan "preBook"
inline constexpr QLatin1StringView onlineRefund{"1"};         // Eleme "preBook"
inline constexpr QLatin1StringView platformDelivery{"1"};     // Douyin "deliveryBusinessModes"
inline constexpr QLatin1StringView immediate{"1"};            // JD "regularFlag"
inline constexpr QLatin1StringView scheduled{"2"};            // JD "regularFlag"
inline constexpr QLatin1StringView merchantCarrier{"2938"};   // JD "carrierNo"
inline constexpr QLatin1StringView disabled{"1"};             // JD "yn"
} // namespace TakeawayStoreSetting

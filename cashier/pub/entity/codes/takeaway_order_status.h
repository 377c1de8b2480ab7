#pragma once

#include <QLatin1StringView>

// The states of a delivery-platform order ("status" of a list row, "deliveryStatus" of its
// detail) and the list's status filter.
namespace TakeawayOrderStatus {
inline constexpr QLatin1StringView pending{"0"};    // waiting for acceptance
inline constexpr QLatin1StringView toBeServed{"1"}; // accepted, the meal is being made
inline constexpr QLatin1StringView served{"2"};     // shown like toBeServed
inline constexpr QLatin1StringView toDeliver{"3"};
inline constexpr QLatin1StringView delivering{"4"};
inline constexpr QLatin1StringView delivered{"5"};  // shown like finished
inline constexpr QLatin1StringView finished{"6"};
inline constexpr QLatin1StringView cancelled{"7"};
inline constexpr QLatin1StringView refund{"8"};     // refund asked for or made: see refundStatus
// The history tab's "all states" filter.
inline constexpr QLatin1StringView all{""};
} // namespace TakeawayOrderStatus

// The state of a refund request ("refundStatus").
namespace TakeawayRefundStatus {
inline constexpr QLatin1StringView waiting{"0"};
inline constexpr QLatin1StringView refunded{"1"};
inline constexpr QLatin1StringView refused{"2"};
} // namespace TakeawayRefundStatus

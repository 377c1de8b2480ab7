#pragma once

#include <QString>

#include <algorithm>
#include <array>

// The state of a payment ("payStatus" of payments, pay rows, status queries and repayments).
namespace PayStatus {
inline constexpr QLatin1StringView waitingPay{"0"}; // waiting for the customer to pay
inline constexpr QLatin1StringView waitingConfirm{"1"}; // waiting for the confirmation
inline constexpr QLatin1StringView paid{"2"};
inline constexpr QLatin1StringView failed{"3"}; // failed; "4" to "6" are closed in other ways the server tells apart
// The states that end a payment without money: waiting and polling stop.
inline constexpr std::array failedOrClosed{failed, QLatin1StringView("4"), QLatin1StringView("5"), QLatin1StringView("6")};
inline bool isWaiting(const QString &status) { return status == waitingPay || status == waitingConfirm; }
inline bool isFailedOrClosed(const QString &status)
{
    return std::find(failedOrClosed.begin(), failedOrClosed.end(), status) != failedOrClosed.end();
}
} // namespace PayStatus

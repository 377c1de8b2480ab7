#pragma once

#include <QLatin1StringView>
#include <QString>

// The kind of a shop payment method ("paymentType").
namespace PaymentType {
inline constexpr QLatin1StringView cash{"1"};
inline constexpr QLatin1StringView scan{"2"};
inline constexpr QLatin1StringView memberBalance{"3"};
inline constexpr QLatin1StringView meituanVoucher{"5"};
inline constexpr QLatin1StringView douyinVoucher{"6"};
inline constexpr QLatin1StringView kuaishouVoucher{"7"};
inline constexpr QLatin1StringView onAccount{"8"};
inline constexpr QLatin1StringView cardTerminal{"10"};
inline constexpr QLatin1StringView deposit{"12"};
inline constexpr QLatin1StringView taobaoVoucher{"13"};
inline constexpr QLatin1StringView alipayVoucher{"14"};
} // namespace PaymentType

// The payment-method kinds the shop configures ("paymentType" of a payment method): the picture a
// selling screen shows for each, and for the platform vouchers their coupon source and the
// translation key of the platform's name. Stateless; every comparison is exact.
struct PaymentKind {
    const char *paymentType;
    const char *icon;         // resource path of the kind's picture
    const char *couponSource; // "" when not a voucher
    const char *nameKey;      // "" when not a voucher
};

namespace PaymentKinds {
// The row of a kind; nullptr for a code outside the table.
const PaymentKind *of(const QString &paymentType);
// Kinds "5", "6", "7", "13", "14" are platform vouchers.
bool isCoupon(const QString &paymentType);
// Voucher platform (coupon source) of a kind; "" for other kinds.
QString couponSource(const QString &paymentType);
// Picture of a kind; "" for a code outside the table.
QString icon(const QString &paymentType);
} // namespace PaymentKinds

#pragma once

#include <QString>

// How an order is paid: before it is made (pay-first counter) or after (dine-in).
enum class BusinessModel { advancePay, afterPay };

inline QString businessModelText(BusinessModel model)
{
    return model == BusinessModel::advancePay ? QStringLiteral("BusinessModel.advancePay")
                                              : QStringLiteral("BusinessModel.afterPay");
}

// The server's `businessType` of a shop: it numbers dine-in and pay-first the other way round
// from the shop type.
namespace ShopBusinessType {
inline constexpr QLatin1StringView dinner{"1"};
inline constexpr QLatin1StringView snack{"2"};
inline constexpr QLatin1StringView mixed{"3"};
} // namespace ShopBusinessType

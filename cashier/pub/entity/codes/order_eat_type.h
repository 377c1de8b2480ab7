#pragma once

#include <QStringList>

// The service-type codes of the order records' tabs. A tab is known by which of these lists the
// controller holds (compared by address), so there is exactly one object of each.
namespace OrderEatTypes {
// Dine-in orders: dine-in and dine-in packed to go.
inline const QStringList tangShiDingDanList{QStringLiteral("1"), QStringLiteral("5")};
// Delivery orders.
inline const QStringList waiMaiDingDanList{QStringLiteral("3")};
// Pick-up orders.
inline const QStringList ziQuDingDanList{QStringLiteral("2")};
} // namespace OrderEatTypes

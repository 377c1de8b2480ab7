#pragma once

// What the pay-type column of a checkout shows, the same for the dine-in checkout and the
// pay-first counter: the three whole-order discount tiles, the marketing activity tiles (folded to
// one row past three), their fold line, the shop's payment methods and the member card's lines.

#include "pub/entity/cart/order_discount.h"
#include "pub/entity/member/member_info.h"
#include "pub/entity/order/cashier_act_list_entity.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace pay_type_tiles {

// {"type", "label", "marked"} for the codes "8", "9" and "10"; `discount` nullptr: none applied.
QVariantList discountEntries(const OrderDiscount *discount);
// {"activityId", "name", "marked"} per shown activity.
QVariantList activityTiles(const std::optional<QList<CashierActListEntityData>> &acts, bool expanded,
                           const std::optional<QString> &actId);
// "" with three activities or fewer, else "more" while folded and "shouQi" while unfolded.
QString activityToggleKey(const std::optional<QList<CashierActListEntityData>> &acts, bool expanded);
// The shop's payment methods in their order, as PayTypeInfo values.
QVariantList payMethods();

QString memberLevelName(const MemberInfo *member);
QString memberLineText(const MemberInfo *member);
QString memberBalanceText(const MemberInfo *member);
QString memberCouponText(const MemberInfo *member, int couponCount);

} // namespace pay_type_tiles

#pragma once

// The shop's member discount rule "2": member prices and discounts depend on how the member was
// brought into the order and how it is paid. These answers never fail: any error gives the fixed
// answer written beside each.

#include "pub/entity/order/pay_rows_info.h"

#include <QList>
#include <QString>

#include <optional>

// The member configuration's rule is "2"; false otherwise and on any error.
bool isMemberDiscountRuleSufficient();
// Under rule "2": "0" when the cart being served is empty, "1" when it is not; none under any other
// rule and on any error. `isFromQuickMeal`: the fast-food cart rather than the pay-first one.
std::optional<QString> defaultUseMemberFlagOnLogin(std::optional<bool> isFromQuickMeal = std::nullopt);
// Some row paid ("2") by member balance (pay type "6"); false for no rows.
bool hasMemberPaymentForRows(const QList<PayRowsInfo> &rows);
// Some row paid ("2") by anything but member balance; false for no rows.
bool hasNonMemberPaymentForRows(const QList<PayRowsInfo> &rows);

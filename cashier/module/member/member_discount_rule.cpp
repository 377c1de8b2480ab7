/*
 * Answers three things about the shop's full-payment member rule: whether it applies, which
 * use-member flag a member starts with, and what kinds of payment an order's rows already hold.
 * The starting flag depends on the rule first and on the cart being served second. The two row
 * tests look at nothing but the list they are given.
 */
#include "module/member/member_discount_rule.h"

#include "module/config/cart_ports.h"
#include "module/config/pay_type.h"
#include "pub/entity/codes/member_discount_rule.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/member_config_notifier.h"

namespace {
// A cart's controller installs its port while it exists: none installed means that screen is not
// open, and its cart counts as empty.
template <class Port> bool ruleEmpty(const Port *cart) { return !cart || cart->cartLines().isEmpty(); }

bool ruleCartEmpty(std::optional<bool> isFromQuickMeal)
{
    try {
        if (shopManager()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
            // No value counts as false, so a fast-food shop falls to the pay-first cart unless the
            // caller passes true.
            if (isFromQuickMeal.value_or(false))
                return ruleEmpty(SellingCartPorts::fastFood());
            return ruleEmpty(SellingCartPorts::payFirst());
        }
        return ruleEmpty(CartPorts::dineIn());
    } catch (...) {
        // An error here counts as a cart with lines, so under the rule the flag is then "1".
        return false;
    }
}

bool rulePaid(const PayRowsInfo &row) { return row.payStatus == PayStatus::paid; }
bool ruleByMemberBalance(const PayRowsInfo &row) { return row.payType == PayTypeCode::memberBalance; }
} // namespace

bool isMemberDiscountRuleSufficient()
{
    try {
        return MemberConfigNotifier::memberConfigProvider().memberDiscountRule() == MemberDiscountRule::fullPayment;
    } catch (...) {
        return false;
    }
}

std::optional<QString> defaultUseMemberFlagOnLogin(std::optional<bool> isFromQuickMeal)
{
    try {
        if (!isMemberDiscountRuleSufficient())
            return std::nullopt;
        return ruleCartEmpty(isFromQuickMeal) ? QStringLiteral("0") : QStringLiteral("1");
    } catch (...) {
        return std::nullopt;
    }
}

bool hasMemberPaymentForRows(const QList<PayRowsInfo> &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(), [](const PayRowsInfo &row) { return rulePaid(row) && ruleByMemberBalance(row); });
}

bool hasNonMemberPaymentForRows(const QList<PayRowsInfo> &rows)
{
    // Not the opposite of the test above: one row paid by balance and one paid otherwise make both
    // true, and unpaid rows count for neither.
    return std::any_of(rows.cbegin(), rows.cend(), [](const PayRowsInfo &row) { return rulePaid(row) && !ruleByMemberBalance(row); });
}

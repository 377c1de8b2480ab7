#include "module/member/member_discount_rule.h"

#include "pub/widget/navigation/controller_registry.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/member_config_notifier.h"

namespace {
template <class Logic> Logic *ruleRegistered()
{
    return qobject_cast<Logic *>(ControllerRegistry::instance().find(QString::fromLatin1(Logic::typeName)));
}

bool ruleCartEmpty(std::optional<bool> isFromQuickMeal)
{
    try {
        if (shopManager()._shopBusinessModeType == ShopBusinessModeType::fastFood) {
            if (isFromQuickMeal.value_or(false))
                return QuickMealCartState::instance().goodsList().isEmpty();
            const AdvanceShoppingTrolleyLogic *cart = ruleRegistered<AdvanceShoppingTrolleyLogic>();
            return !cart || cart->goodsList.isEmpty();
        }
        const AfterShoppingTrolleyLogic *cart = ruleRegistered<AfterShoppingTrolleyLogic>();
        return !cart || cart->goodsList.isEmpty();
    } catch (...) {
        return false;
    }
}

bool rulePaid(const PayRowsInfo &row) { return row.payStatus == QLatin1String("2"); }
bool ruleByMemberBalance(const PayRowsInfo &row) { return row.payType == QLatin1String("6"); }
} // namespace

bool isMemberDiscountRuleSufficient()
{
    try {
        return MemberConfigNotifier::memberConfigProvider().memberDiscountRule() == QLatin1String("2");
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
    return std::any_of(rows.cbegin(), rows.cend(), [](const PayRowsInfo &row) { return rulePaid(row) && !ruleByMemberBalance(row); });
}

/*
 * Builds the rows and texts of the pay-type column from what the caller passes in, the shop's
 * payment list and the currency symbol. The functions keep no state and don't call one another.
 * activityTiles and activityToggleKey share the limit of three, so a caller has to give both the
 * same list and the same expanded flag for the tiles and their fold line to agree.
 */
#include "module/checkout_rows/pay_type_tiles.h"

#include "pub/entity/codes/member_card_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/config/pay_type.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/common_data_manager.h"

namespace pay_type_tiles {

namespace {
} // namespace

QVariantList discountEntries(const OrderDiscount *discount)
{
    // Without a discount or a type this is empty and equals none of the three codes, so no tile is
    // marked. The labels depend on orderRate and orderReduceAmt instead, apart from the mark.
    const QString marked = discount ? discount->discountType.value_or(QString()) : QString();
    const bool rate = discount && discount->orderRate;
    const bool reduce = discount && discount->orderReduceAmt;
    auto entry = [&marked](const char *type, const char *key) {
        return QVariantMap{{QStringLiteral("type"), QString::fromLatin1(type)},
                           {QStringLiteral("label"), Messages::text(key)},
                           {QStringLiteral("marked"), marked == QLatin1String(type)}};
    };
    return {entry("8", rate ? "cancelDiscount" : "orderDiscount"),
            entry("9", reduce ? "cancelOrderReduction" : "orderReduction"), entry("10", "freeOrder")};
}

QVariantList activityTiles(const std::optional<QList<CashierActListEntityData>> &acts, bool expanded,
                           const std::optional<QString> &actId)
{
    QVariantList out;
    if (!acts)
        return out;
    // Five activities show 3 tiles while folded and 5 while unfolded; three or fewer show in full
    // either way.
    const int shown = acts->size() <= 3 || expanded ? int(acts->size()) : 3;
    for (int i = 0; i < shown; ++i) {
        const CashierActListEntityData &act = acts->at(i);
        // An empty actId marks nothing; without that test it would match an activity whose own id
        // is an empty text.
        out << QVariantMap{{QStringLiteral("activityId"), act.activityId.value_or(QString())},
                           {QStringLiteral("name"), act.activityName.value_or(QString())},
                           {QStringLiteral("marked"), actId && !actId->isEmpty() && act.activityId == actId}};
    }
    return out;
}

QString activityToggleKey(const std::optional<QList<CashierActListEntityData>> &acts, bool expanded)
{
    if (!acts || acts->size() <= 3)
        return QString();
    return expanded ? QStringLiteral("shouQi") : QStringLiteral("more");
}

QVariantList payMethods()
{
    QVariantList out;
    const CommonDataManager::PayTypeListPtr methods = CommonDataManager::instance().shopPaymentList();
    if (!methods)
        return out;
    // A null entry becomes an invalid QVariant rather than being skipped, so the rows keep the
    // positions of the payment list.
    for (const std::shared_ptr<PayTypeInfo> &method : *methods)
        out << (method ? QVariant::fromValue(*method) : QVariant());
    return out;
}

QString memberLevelName(const MemberInfo *member)
{
    return member && member->levelName && !member->levelName->isEmpty() ? *member->levelName : QStringLiteral("-");
}

QString memberLineText(const MemberInfo *member)
{
    if (!member)
        return Messages::text("phoneNumber") + QStringLiteral(":-");
    // Only a real-name card is identified by its phone number, others by their card number. A
    // missing number leaves nothing after the colon, while a missing member shows a dash.
    if (member->cardType == MemberCardType::realName)
        return Messages::text("phoneNumber") + QStringLiteral(":") + member->tel.value_or(QString());
    return Messages::text("carg_no") + QStringLiteral(":") + member->cardNo.value_or(QString());
}

QString memberBalanceText(const MemberInfo *member)
{
    // A missing balance shows a dash, so it can be told from a balance of 0.
    if (!member || !member->balanceSum)
        return Messages::text("balance") + QStringLiteral(":-");
    const QString symbol = CurrencySymbol::instance().symbol();
    return Messages::text("balance") + QStringLiteral(":") + (symbol.isEmpty() ? CurrencySymbol::defaultSymbol : symbol)
        + IntFormating::currencyFormatWithDef(*member->balanceSum);
}

QString memberCouponText(const MemberInfo *member, int couponCount)
{
    // The count is ignored without a member; with one, a count of 0 is shown as 0.
    if (!member)
        return Messages::text("vip_coupon") + QStringLiteral(":-");
    return Messages::text("vip_coupon") + QStringLiteral(":") + QString::number(couponCount) + Messages::text("vip_zhang");
}

} // namespace pay_type_tiles

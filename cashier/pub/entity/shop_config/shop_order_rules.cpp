/*
 * Derives settings and must-order lines from the shop's ordering configuration. The functions keep
 * no state, so the order of calls is free. Settings with a default go through one lookup that
 * takes a member pointer and a fallback text, and the shop type found that way can be passed on to
 * be checked or turned into a business mode. Must-order lines come from the rule list instead,
 * filtered by state and channel.
 */
#include "pub/constants/flag_codes.h"
#include "pub/constants/shop_type.h"
#include "pub/entity/codes/open_table_rule.h"
#include "pub/entity/shop_config/shop_order_rules.h"

namespace {

// The fallback stands in for an absent configuration or key only. A present but empty text is
// returned as it is: an empty "businessModel" gives "", not "1", and isKnownShopType then says no.
QString valueOr(const std::optional<ShopBusiConfigDto> &config, std::optional<QString> ShopBusiConfigDto::*key,
                const char *fallback)
{
    if (config && (*config).*key)
        return *((*config).*key);
    return QString::fromLatin1(fallback);
}

} // namespace

QString ShopOrderRules::shopType(const std::optional<ShopBusiConfigDto> &config)
{
    return valueOr(config, &ShopBusiConfigDto::businessModel, "1");
}

bool ShopOrderRules::isKnownShopType(const QString &shopType)
{
    return shopType == ShopType::payFirst || shopType == ShopType::payAfter || shopType == ShopType::mixed;
}

BusinessMode ShopOrderRules::businessMode(const QString &shopType)
{
    // An unknown shop type ends up as fast food as well; callers that must tell it apart ask
    // isKnownShopType first.
    return shopType == ShopType::payAfter || shopType == ShopType::mixed ? BusinessMode::dinner
                                                                            : BusinessMode::fastFood;
}

QString ShopOrderRules::clearTableType(const std::optional<ShopBusiConfigDto> &config)
{
    return valueOr(config, &ShopBusiConfigDto::clearTableType, "2");
}

QString ShopOrderRules::moneyUnit(const std::optional<ShopBusiConfigDto> &config)
{
    return valueOr(config, &ShopBusiConfigDto::decimalPoint, "1");
}

QString ShopOrderRules::creditStatus(const std::optional<ShopBusiConfigDto> &config)
{
    return valueOr(config, &ShopBusiConfigDto::creditStatus, "0");
}

QString ShopOrderRules::cashierOrderWay(const std::optional<ShopBusiConfigDto> &config)
{
    return valueOr(config, &ShopBusiConfigDto::cashierOrderWay, "");
}

QString ShopOrderRules::isAddTemporarySpu(const std::optional<ShopBusiConfigDto> &config)
{
    return valueOr(config, &ShopBusiConfigDto::isAddTemporarySpu, "");
}

bool ShopOrderRules::isOn(const std::optional<ShopBusiConfigDto> &config,
                          std::optional<QString> ShopBusiConfigDto::*flag)
{
    // An absent flag compares unequal to the code, so it counts as off without a test of its own.
    return config && (*config).*flag == Flag::yes;
}

bool ShopOrderRules::isUtc8Zone(const std::optional<QString> &countryCode)
{
    static const QStringList codes{"CHN", "HKG", "TWN", "MAC", "SGP", "MYS", "PHL", "MNG", "BRN"};
    // The comparison is exact and case-sensitive, and an absent code gives false.
    return countryCode && codes.contains(*countryCode);
}

QList<MustOrderLine> ShopOrderRules::mustOrderLines(const std::optional<QList<MustEatVoList>> &rules,
                                                    const QString &channel, qint64 guestCount)
{
    QList<MustOrderLine> lines;
    if (!rules)
        return lines;
    for (const MustEatVoList &rule : *rules) {
        // A rule without "status" is skipped like an inactive one.
        if (!rule.goodsDefaultSkuDTO || rule.status != Flag::yes)
            continue;
        if (!rule.channelList || !rule.channelList->contains(channel))
            continue;
        // The quantity is settled per rule and shared by its goods. With 4 guests each goods item
        // gets 4, or 1 under the one-per-order rule.
        const qint64 quantity = rule.openTableRule == OpenTableRule::onePerOrder ? 1 : guestCount;
        for (const GoodsDefaultSkuDto &item : *rule.goodsDefaultSkuDTO) {
            MustOrderLine line;
            line.item = item;
            line.quantity = quantity;
            // Without a box the line keeps its initial zeros; a box lacking a price or count gives
            // 0 for that value.
            if (item.boxInfo) {
                line.boxPriceFen = item.boxInfo->boxPrice.value_or(0);
                line.boxCount = item.boxInfo->spuNumber.value_or(0);
            }
            // Nothing is merged: goods named by two matching rules yield two lines.
            lines.append(std::move(line));
        }
    }
    return lines;
}

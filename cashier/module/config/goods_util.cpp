/*
 * Answers yes-or-no questions about goods, mostly from optional fields where unset and empty text
 * mean the same, and turns take-away choices into their codes. The set-meal checks first find the
 * chosen sku inside the meal's detail, then look at its own lists; for methods they can fall back
 * to the cached detail of the goods itself.
 */
#include "module/config/goods_util.h"

#include "pub/entity/codes/bind_print_type.h"

#include "intl/messages.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/codes/goods_group_type.h"
#include "pub/entity/codes/sku_codes.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/service/cache_service.h"

namespace {
// Unset or empty text never matches, whatever the code is.
bool filledAndEquals(const std::optional<QString> &text, QLatin1StringView code)
{
    return text && !text->isEmpty() && *text == code;
}
bool emptyText(const std::optional<QString> &text) { return !text || text->isEmpty(); }

template <class Groups>
bool anyRequired(const Groups &groups)
{
    if (!groups || groups->isEmpty())
        return false;
    for (const auto &g : *groups)
        if (g.isRequired == Flag::yes)
            return true;
    return false;
}

// The result points into `detail`, so it is valid only while that object lives and its list is
// unchanged. Null means no id, no list or no match.
const FixedSkuList *fixedSku(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId)
{
    // Must come before the comparison below, since two unset optionals compare equal and a sku
    // without an id would otherwise match a missing `skuId`.
    if (emptyText(skuId) || !detail.fixedSkuList)
        return nullptr;
    for (const FixedSkuList &sku : *detail.fixedSkuList)
        if (sku.skuId == skuId)
            return &sku;
    return nullptr;
}

// Needs both ids, because the sku is looked up only within the group named by `setId`. Like the
// fixed lookup, it returns a pointer into `detail`.
const goods_spu::SkuList *optionalSku(const GoodsSpuEntityDetail &detail, const std::optional<QString> &setId,
                                      const std::optional<QString> &skuId)
{
    if (emptyText(setId) || emptyText(skuId) || !detail.optionalGroupList)
        return nullptr;
    for (const OptionalGroupList &group : *detail.optionalGroupList) {
        if (group.packageSetId != setId)
            continue;
        if (!group.skuList)
            return nullptr;
        for (const goods_spu::SkuList &sku : *group.skuList)
            if (sku.skuId == skuId)
                return &sku;
        // The first group with the set id decides; a later group with the same id is not searched.
        return nullptr;
    }
    return nullptr;
}

template <class L>
bool nonEmpty(const std::optional<L> &list)
{
    return list && !list->isEmpty();
}
} // namespace

// Goods without a type count as normal, while the weight and set-meal tests below answer false for
// them.
bool GoodsUtil::isNormalGood(const Text &spuType) { return emptyText(spuType) || *spuType == SpuType::normal; }
bool GoodsUtil::isWeightGood(const Text &spuType) { return filledAndEquals(spuType, SpuType::weighed); }
bool GoodsUtil::isPackageGood(const Text &spuType) { return filledAndEquals(spuType, SpuType::setMeal); }
bool GoodsUtil::isGoodTakeOff(const Text &status) { return filledAndEquals(status, SkuCodes::offSale); }
// A missing flag means supplied; only the explicit not-supplied code gives false.
bool GoodsUtil::isSupplyOnTime(const Text &flag) { return emptyText(flag) || *flag != SkuCodes::notSuppliedNow; }

// Unknown stock is not sold out. Only exact zero is, held as integer or double: 0 and 0.0 give
// true, 0.5 gives false.
bool GoodsUtil::isSellOut(const std::optional<entity::Number> &stock)
{
    if (!stock)
        return false;
    if (const auto *whole = std::get_if<qint64>(&*stock))
        return *whole == 0;
    return std::get<double>(*stock) == 0.0;
}

bool GoodsUtil::isGroupSpuList(const Text &groupType) { return filledAndEquals(groupType, GoodsGroupType::temporaryGoods); }
bool GoodsUtil::isMarketing(const std::optional<QStringList> &tags) { return tags && !tags->isEmpty(); }
bool GoodsUtil::needGetNewGoodsListSpu(const std::optional<QList<GoodsSpuTotal>> &list)
{
    return !list || list->isEmpty();
}

bool GoodsUtil::hasMustSpuMethod(const std::optional<QList<SpuMethod>> &groups) { return anyRequired(groups); }
bool GoodsUtil::hasMustSpuAttach(const std::optional<QList<SpuAttachList>> &groups) { return anyRequired(groups); }

bool GoodsUtil::isSimpleSpuProperty(const std::optional<QList<SpuPropertyList>> &properties)
{
    return cart_tags::isSimpleSpuProperty(properties);
}

// Looks only at the first property and asks whether it offers a real choice: no values or one
// value gives false, two or more give true.
bool GoodsUtil::hasSpuProperty(const std::optional<QList<SpuPropertyList>> &properties)
{
    if (!properties || properties->isEmpty())
        return false;
    const auto &values = properties->first().spuPropertyValueList;
    return values && !values->isEmpty() && values->size() != 1;
}

// Returns the whole method list of the goods, optional groups included, once at least one group is
// required. An empty id, a detail the cache does not return or no required group gives nullopt.
std::optional<QList<SpuMethod>> GoodsUtil::requiredOwnMethodGroups(const Text &spuId)
{
    if (emptyText(spuId))
        return std::nullopt;
    const CacheService::DetailPtr own = CacheService::instance().queryGoodsDetailByMap(spuId);
    if (!own || !hasMustSpuMethod(own->spuMethodList))
        return std::nullopt;
    return own->spuMethodList;
}

bool GoodsUtil::packageFixSkuHasMethod(const GoodsSpuEntityDetail &detail, const Text &skuId)
{
    const FixedSkuList *sku = fixedSku(detail, skuId);
    // The meal's own list is enough even if none of its groups is required. The cache is asked
    // only when that list is missing or empty, and then only a required group counts.
    return sku && (nonEmpty(sku->spuMethodList) || requiredOwnMethodGroups(sku->spuId));
}

bool GoodsUtil::packageFixSkuHasAttach(const GoodsSpuEntityDetail &detail, const Text &skuId)
{
    const FixedSkuList *sku = fixedSku(detail, skuId);
    // Unlike methods, attachments have no fallback to the goods' own detail.
    return sku && nonEmpty(sku->spuAttachList);
}

bool GoodsUtil::packageOptionalSkuHasMethod(const GoodsSpuEntityDetail &detail, const Text &setId, const Text &skuId)
{
    const goods_spu::SkuList *sku = optionalSku(detail, setId, skuId);
    // Same rule as for fixed skus: with an empty list here, a goods whose cached detail has one
    // required method group still gives true.
    return sku && (nonEmpty(sku->spuMethodList) || requiredOwnMethodGroups(sku->spuId));
}

bool GoodsUtil::packageOptionalSkuHasAttach(const GoodsSpuEntityDetail &detail, const Text &setId, const Text &skuId)
{
    const goods_spu::SkuList *sku = optionalSku(detail, setId, skuId);
    return sku && nonEmpty(sku->spuAttachList);
}

void GoodsUtil::showSubGoodsException()
{
    AppToast::showToastCenter(Messages::text(QStringLiteral("tips_sub_goods_exception")));
}

QString toString(TakeAwayType type)
{
    switch (type) {
    case TakeAwayType::bindShop: return QStringLiteral("TakeAwayType.bindShop");
    case TakeAwayType::autoConnectMenu: return QStringLiteral("TakeAwayType.autoConnectMenu");
    case TakeAwayType::connectMenu: return QStringLiteral("TakeAwayType.connectMenu");
    case TakeAwayType::unBindShop: return QStringLiteral("TakeAwayType.unBindShop");
    }
    // Reached only by a value outside the enumerators, which is then treated as bindShop;
    // getTakeAwayType() falls back the same way, to "1".
    return QStringLiteral("TakeAwayType.bindShop");
}

QString TakeAwayConfig::getTakeAwayType(TakeAwayType type)
{
    switch (type) {
    case TakeAwayType::bindShop: return QStringLiteral("1");
    case TakeAwayType::autoConnectMenu: return QStringLiteral("2");
    case TakeAwayType::connectMenu: return QStringLiteral("3");
    case TakeAwayType::unBindShop: return QStringLiteral("4");
    }
    return QStringLiteral("1");
}

QString TakeAwayConfig::getTakeoutType(TakeoutType type) { return QString(TakeoutTypes::code(type)); }

QString TakeAwayConfig::getBindPrintType(bool netPrint)
{
    return QString(netPrint ? BindPrintType::netPrint : BindPrintType::unBind);
}

/*
 * Works out what a goods starts with, from the flags and stock figures in its data, without
 * changing that data or keeping any state. The two set-meal methods build one SubGoodsInfo per
 * item and call queryDefaultsMethod and queryDefaultsAttach on it, so an item inside a meal gets
 * its defaults by the same rule as a goods sold alone. Stock is judged by isOutOfStock throughout,
 * but fixed items, add-ons and methods are taken without a stock check.
 */
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/sku_codes.h"
#include "pub/service/query_sku_id_utils.h"

namespace {

// A missing flag is off, as an empty optional equals no value.
bool flagIsOn(const std::optional<QString> &flag) { return flag == Flag::yes; }

QString textOrNull(const std::optional<QString> &text) { return text ? *text : QStringLiteral("null"); }

} // namespace

bool QuerySkuIdUtils::isOutOfStock(const std::optional<entity::Number> &stock)
{
    // Only 0 is out: a missing figure or -2 passes as in stock.
    return stock && entity::numberToDouble(*stock) == 0.0;
}

// Picks a candidate first and checks its stock afterwards. With A (stock 0), B (default, stock 0)
// and C (stock 5), B sends the candidate back to A, A is out, and the second pass returns C.
std::optional<goods_spu::SkuList> QuerySkuIdUtils::queryDefaultsSkuId(const std::optional<QList<goods_spu::SkuList>> &skus)
{
    if (!skus || skus->isEmpty())
        return std::nullopt;
    const goods_spu::SkuList *candidate = &skus->first();
    for (const goods_spu::SkuList &sku : *skus) {
        // There is no break, so the last default decides: with A (stock 3), B (default, stock 5)
        // and C (default, stock 0), C puts the candidate back on A.
        if (flagIsOn(sku.isDefault))
            candidate = isOutOfStock(sku.latestStockNum) ? &skus->first() : &sku;
    }
    if (!isOutOfStock(candidate->latestStockNum))
        return *candidate;
    for (const goods_spu::SkuList &sku : *skus)
        if (!isOutOfStock(sku.latestStockNum))
            return sku;
    // Nothing is in stock: the candidate is returned all the same, so a list with entries always
    // yields an SKU and the caller must check its stock.
    return *candidate;
}

QList<AttachInfo> QuerySkuIdUtils::queryDefaultsAttach(const std::optional<QList<SpuAttachList>> &groups)
{
    QList<AttachInfo> out;
    if (!groups)
        return out;
    for (const SpuAttachList &group : *groups) {
        if (!group.attachVos)
            continue;
        for (const AttachVos &attach : *group.attachVos) {
            if (!flagIsOn(attach.isDefault))
                continue;
            // An add-on without a price counts as 0. The groups are flattened into one list, in
            // their order.
            out.push_back(AttachInfo(attach.skuName, attach.salePrice.value_or(0), attach.skuId, attach.spuId));
        }
    }
    return out;
}

QList<MethodInfo> QuerySkuIdUtils::queryDefaultsMethod(const std::optional<QList<SpuMethod>> &groups)
{
    QList<MethodInfo> out;
    if (!groups)
        return out;
    for (const SpuMethod &group : *groups) {
        if (!group.methodLists)
            continue;
        for (const goods_spu::MethodList &method : *group.methodLists) {
            if (!flagIsOn(method.isDefault))
                continue;
            // A missing id or name becomes the text "null", not an empty string.
            out.push_back(MethodInfo(textOrNull(method.methodId), textOrNull(method.methodName), method.methodPriceFen()));
        }
    }
    return out;
}

// Takes each item whatever its stock or flags.
std::optional<QList<SubGoodsInfo>> QuerySkuIdUtils::queryFixedSkuList(const std::optional<QList<FixedSkuList>> &items)
{
    if (!items || items->isEmpty())
        return std::nullopt;
    QList<SubGoodsInfo> out;
    out.reserve(items->size());
    for (const FixedSkuList &item : *items) {
        SubGoodsInfo sub;
        sub.skuId = item.skuId;
        sub.skuName = item.skuName;
        sub.spuId = item.spuId;
        sub.num = item.skuNum;
        sub.addPrice = item.addPrice;
        sub.languageSkuName = item.languageSkuName;
        sub.multiSkuLanguageList = item.multiSkuLanguageList;
        sub.methodList = queryDefaultsMethod(item.spuMethodList);
        sub.attachList = queryDefaultsAttach(item.spuAttachList);
        out.push_back(std::move(sub));
    }
    return out;
}

std::optional<QList<SubGoodsInfo>> QuerySkuIdUtils::queryOptionalSkuList(const std::optional<QList<OptionalGroupList>> &groups)
{
    if (!groups)
        return std::nullopt;
    QList<SubGoodsInfo> out;
    for (const OptionalGroupList &group : *groups) {
        if (!group.skuList)
            continue;
        for (const goods_spu::SkuList &sku : *group.skuList) {
            // A default that cannot be sold is dropped, and no other item of its group takes its
            // place, so a group may give nothing.
            if (!flagIsOn(sku.isDefault) || isOutOfStock(sku.latestStockNum) || sku.isSupplyOnTime == SkuCodes::notSuppliedNow
                || sku.status == SkuCodes::offSale)
                continue;
            SubGoodsInfo sub;
            sub.skuId = sku.skuId.value_or(QString());
            sub.skuName = sku.skuName;
            sub.spuId = sku.spuId;
            // One of each, where a fixed item brings its own skuNum.
            sub.num = 1;
            sub.addPrice = sku.addPrice;
            sub.languageSkuName = sku.languageSkuName;
            sub.multiSkuLanguageList = sku.multiSkuLanguageList;
            // Ties the item to the group it was chosen from; queryFixedSkuList leaves this field
            // unset.
            sub.packageSetId = group.packageSetId;
            sub.methodList = queryDefaultsMethod(sku.spuMethodList);
            sub.attachList = queryDefaultsAttach(sku.spuAttachList);
            out.push_back(std::move(sub));
        }
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

/*
 * Turns a goods line into a map of ready-made texts and flags that a list delegate can show
 * without further calculation. The line's own values come first, then its set-meal items are added
 * under "subs" with the same key names where both have the value. Goods details are looked up in
 * the cache for the choice tags, and the selection is decided by the caller.
 */
#include "module/config/cart_row_model.h"

#include "module/config/cart_line_text.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/wait_status.h"
#include "pub/service/cache_service.h"
#include "module/config/goods_util.h"

namespace cart_row_model {

QVariantMap row(const GoodsInfo &line, int index, bool selected,
                const std::function<bool(const SubGoodsInfo &, int)> &subSelected)
{
    QVariantMap row;
    row[QStringLiteral("index")] = index;
    row[QStringLiteral("goodsName")] = cart_line_text::name(line.languageSkuName, line.skuName);
    // Weighed goods show their weight and not their count: 1.25 gives "*1.25" and 2 gives "*2.0",
    // while a count of 2 gives "*2".
    row[QStringLiteral("quantityText")] =
        QStringLiteral("*") + (GoodsUtil::isWeightGood(line.spuType) ? cart_line_text::weight(line.goodsWeight.value_or(0.0))
                                                                     : QString::number(line.num.value_or(0)));
    row[QStringLiteral("showPriceText")] = cart_line_text::money(line.getShowPrice());
    const std::optional<qint64> original = line.getOriginalPrice();
    // The text stays empty when the line has no original price, so the view can tell that from an
    // original price of zero.
    row[QStringLiteral("originalPriceText")] = original ? cart_line_text::money(*original) : QString();
    row[QStringLiteral("methodText")] = cart_line_text::method(line.methodList);
    row[QStringLiteral("attachText")] = cart_line_text::attach(line.attachList, line.num.value_or(1));
    row[QStringLiteral("remark")] = line.remark.value_or(QString());
    row[QStringLiteral("isPackage")] = line.isPackage == Flag::yes;
    row[QStringLiteral("waitStatus")] = line.waitStatus == WaitStatus::heldUntilCalled;
    const QString discount = line.cashierGoodsDiscount ? line.cashierGoodsDiscount->discountType.value_or(QString()) : QString();
    row[QStringLiteral("gift")] = discount == DiscountType::gift;
    // The pointer is held in a local because the three tag checks below borrow the raw detail from
    // it.
    const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(line.spuId);
    row[QStringLiteral("showPropertyTag")] = line.isShowProPertyTag(detail.get());
    row[QStringLiteral("showMethodTag")] = line.isShowMethodTag(detail.get());
    row[QStringLiteral("showAttachTag")] = line.isShowAttachTag(detail.get());
    row[QStringLiteral("isSelected")] = selected;

    QVariantList subs;
    // A line without a count multiplies by 1, which leaves the items' own counts unchanged.
    const qint64 parentNum = line.num.value_or(1);
    int j = 0;
    // The index runs on across both lists: with two fixed items (0 and 1) the first optional item
    // is 2. subSelected gets this index, so the order of the lists must match the one the cart
    // uses for its selection.
    for (const auto *list : {&line.fixedSkuList, &line.optionalSkuList}) {
        if (!*list)
            continue;
        for (const SubGoodsInfo &item : **list) {
            QVariantMap sub;
            sub[QStringLiteral("index")] = j;
            sub[QStringLiteral("goodsName")] = cart_line_text::name(item.languageSkuName, item.skuName);
            // Counts are for the whole line: an item taken twice in each of 3 meals shows "*6".
            sub[QStringLiteral("quantityText")] = QStringLiteral("*") + QString::number(item.num.value_or(1) * parentNum);
            sub[QStringLiteral("methodText")] = cart_line_text::method(item.methodList);
            sub[QStringLiteral("attachText")] = cart_line_text::attach(item.attachList, parentNum);
            sub[QStringLiteral("remark")] = item.remark.value_or(QString());
            sub[QStringLiteral("waitStatus")] = item.waitStatus == WaitStatus::heldUntilCalled;
            // An item has no discount of its own here; it is a gift when its line is.
            sub[QStringLiteral("gift")] = discount == DiscountType::gift;
            const CacheService::DetailPtr itemDetail = CacheService::instance().queryGoodsDetailByMap(item.spuId);
            sub[QStringLiteral("showPropertyTag")] = item.isShowProPertyTag(itemDetail.get());
            sub[QStringLiteral("showMethodTag")] = item.isShowMethodTag(itemDetail.get());
            sub[QStringLiteral("showAttachTag")] = item.isShowAttachTag(itemDetail.get());
            // Called for each item, so subSelected must hold a function when the line has items:
            // an empty std::function throws.
            sub[QStringLiteral("isSelected")] = subSelected(item, j);
            subs << sub;
            ++j;
        }
    }
    row[QStringLiteral("subs")] = subs;
    return row;
}


} // namespace cart_row_model

/*
 * Reads the goods lines of an order for a partial refund and prepares them for editing in the
 * refund dialog. Once a record's fields are filled, its read hook checks the ordered quantity and
 * sets the starting selection; for a goods line it first picks out the add-ons that can still be
 * refunded. The hooks and the text tails receive untyped pointers, so each must stay attached to
 * the table of the type it casts to.
 */
#include "pub/entity/order/order_detail_goods.h"
#include "pub/entity/base/clamped_math.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

using Supplies = OrderDetailGoods::Supplies;
using GoodsDetailInfo = OrderDetailGoods::GoodsDetailInfo;

namespace {

// What a goods line and an add-on line start the refund dialog with: not selected, their whole
// refundable quantity proposed. A line without "skuNum" cannot be read.
template <class Line>
bool startRefundLineSelection(Line &line, entity::ReadError &error)
{
    // Checked before refundableNum() is used, because that would count a missing quantity as 0 and
    // hide the gap. Returning false with the key name in the error reports the failure to the
    // reader.
    if (!line.skuNum) {
        error = {QStringLiteral("skuNum"), QStringLiteral("required value is missing")};
        return false;
    }
    line.selected = false;
    // With 3 ordered and 1 refunded, 2 is proposed. A fully refunded goods line stays in the rows
    // and starts with 0.
    line.selectedNum = line.refundableNum();
    return true;
}

// Runs for each add-on by itself, so one add-on without "skuNum" fails with the same error as a
// goods line would.
bool afterSuppliesRead(const entity::Json &, void *record, entity::ReadError &error)
{
    return startRefundLineSelection(*static_cast<Supplies *>(record), error);
}

bool afterGoodsLineRead(const entity::Json &, void *record, entity::ReadError &error)
{
    // The cast is unchecked; it holds because only the GoodsDetailInfo table names this hook.
    auto &line = *static_cast<GoodsDetailInfo *>(record);
    // When the line has no "supplies", the refundable list stays unset instead of becoming empty.
    // A present list whose add-ons are all refunded gives an empty one.
    if (line.supplies) {
        // Records of their own, not shared with `supplies`: the dialog edits them apart.
        QList<Supplies> refundable;
        for (const auto &addOn : *line.supplies) {
            // An add-on with 2 ordered and 2 refunded has 0 left and is skipped; with 2 and 1 it
            // is copied.
            if (addOn.refundableNum() > 0)
                refundable.append(addOn);
        }
        line.refundSupplies = std::move(refundable);
    }
    // Comes last and decides the result: a line without its own quantity fails even if its add-ons
    // were fine.
    return startRefundLineSelection(line, error);
}

QString selectedText(bool selected) { return selected ? QStringLiteral("true") : QStringLiteral("false"); }

// Adds the selection flag to the text form, since it is no JSON field and so has no entry in the
// table. `selectedNum` is not shown.
QString suppliesTail(const void *record)
{
    return QStringLiteral(", selected: ") + selectedText(static_cast<const Supplies *>(record)->selected);
}

// The blank before the comma sets this text apart from that of an add-on.
QString goodsLineTail(const void *record)
{
    return QStringLiteral(" , selected: ") + selectedText(static_cast<const GoodsDetailInfo *>(record)->selected);
}

} // namespace

// Computed afresh on each call, so a later change of either quantity shows here, but `selectedNum`
// keeps the value set at reading.
qint64 Supplies::refundableNum() const
{
    return entity::remainingOf(skuNum.value_or(0), refundNum.value_or(0), "Supplies.refundableNum");
}

// Counts the goods line alone; the quantities of its add-ons play no part.
qint64 GoodsDetailInfo::refundableNum() const
{
    return entity::remainingOf(skuNum.value_or(0), refundNum.value_or(0), "GoodsDetailInfo.refundableNum");
}

// The text form pairs each printed label with a JSON key and is kept apart from the field list, so
// a new field needs its own pair to be printed.
CASHIER_RECORD_IMPL(OrderDetailGoods::Supplies)
{
    // "dicountPrice" and "isAttact" are the keys as the server spells them.
    static const entity::RecordMeta m = entity::RecordMeta("Supplies", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(busiSubOrderId),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(dicountPrice),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(isAttact),
        CASHIER_FIELD(masterGoodsId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(payPrice),
        CASHIER_FIELD(propertyValue),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(refundNum),
        CASHIER_FIELD(refundStatus),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(vipPrice),
    }).withTextForm({
        {"_busiOrderId", "busiOrderId"}, {"_busiSubOrderId", "busiSubOrderId"}, {"_createTime", "createTime"},
        {"_dicountPrice", "dicountPrice"}, {"_goodsId", "goodsId"}, {"_isAttact", "isAttact"},
        {"_masterGoodsId", "masterGoodsId"}, {"_merchId", "merchId"}, {"_payAmount", "payAmount"},
        {"_payPrice", "payPrice"}, {"_propertyValue", "propertyValue"}, {"_refundAmount", "refundAmount"},
        {"_refundNum", "refundNum"}, {"_refundStatus", "refundStatus"}, {"_salePrice", "salePrice"},
        {"_shopId", "shopId"}, {"_skuId", "skuId"}, {"_skuName", "skuName"}, {"_skuNum", "skuNum"},
        {"_spuId", "spuId"}, {"_spuName", "spuName"}, {"_updateTime", "updateTime"}, {"_vipPrice", "vipPrice"},
    }).withReadHook(&afterSuppliesRead).withTextTail(&suppliesTail);
    return m;
}

// "refundSupplies" is write-only because the read hook derives it from "supplies"; a value in the
// incoming JSON is not taken. The text form stops at "totalPrice" and also leaves out
// "refundSupplies", so the refunded quantity, goods type, weight and translated name do not appear
// in it.
CASHIER_RECORD_IMPL(OrderDetailGoods::GoodsDetailInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsDetailInfo", entity::Style::handWritten, {
        CASHIER_FIELD(addSupplies),
        CASHIER_FIELD(dicountPrice),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(incomeAmount),
        CASHIER_FIELD(methodList),
        CASHIER_FIELD(payPrice),
        CASHIER_FIELD(produceMethod),
        CASHIER_FIELD(propertyValue),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(supplies),
        CASHIER_FIELD(refundSupplies).writeOnly(),
        CASHIER_FIELD(totalPrice),
        CASHIER_FIELD(refundNum),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(skuWeight),
        CASHIER_FIELD(languageSpuName),
    }).withTextForm({
        {"_addSupplies", "addSupplies"}, {"_dicountPrice", "dicountPrice"}, {"_goodsId", "goodsId"},
        {"_incomeAmount", "incomeAmount"}, {"_methodList", "methodList"}, {"_payPrice", "payPrice"},
        {"_produceMethod", "produceMethod"}, {"_propertyValue", "propertyValue"}, {"_refundAmount", "refundAmount"},
        {"_remark", "remark"}, {"_salePrice", "salePrice"}, {"_skuNum", "skuNum"}, {"_spuName", "spuName"},
        {"_supplies", "supplies"}, {"_totalPrice", "totalPrice"},
    }).withReadHook(&afterGoodsLineRead).withTextTail(&goodsLineTail);
    return m;
}

// This reply is a page of rows, so it lists its envelope keys itself instead of using the detail
// macros of the other order replies.
CASHIER_RECORD_IMPL(OrderDetailGoods)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderDetailGoods", entity::Style::handWritten, {
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(OrderDetailGoods);

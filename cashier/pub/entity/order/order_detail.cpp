/*
 * Ties the order-detail reply and its nested records to their JSON keys, and works out the figures
 * a refund needs from the parsed values. Each record has one field table, and related records draw
 * theirs from shared field groups, so a key is spelled once for both. Where the order of reading
 * and the order of writing differ, the table carries a separate write order. The refund helpers
 * only look at members that are already filled in: payment rows hold decimal texts, while the
 * order totals are whole fen. They change nothing and treat a missing value as zero, empty or
 * false.
 */
#include "pub/entity/order/order_detail.h"
#include "pub/entity/base/clamped_math.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/order/amount_row_fields.h"
#include "pub/entity/order/practice_line_fields.h"

#include <limits>

namespace {

// The fen value of a decimal text in the major unit ("12.5" → 1250), digits beyond the second
// decimal cut off; 0 for an empty text or one that is not a decimal number.
qint64 fenOfDecimalText(const QString &text)
{
    // Blanks around the number are tolerated, but a blank inside it stops the scan and fails the
    // end check below.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // At most one sign is taken. In "--5" the second one is not a digit, so the scan stops there
    // and the result is 0.
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    qint64 whole = 0;
    int wholeDigits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++wholeDigits) {
        // Tested before the multiplication, so no later step can overflow. A whole part up to
        // 9223372036854774 may take one more digit, giving at most 92233720368547749; times 100
        // plus 99 cents that still fits a qint64. Beyond the limit the text counts as unreadable
        // and gives 0, not a clamped maximum.
        if (whole > (std::numeric_limits<qint64>::max() / 100 - 9) / 10)
            return 0;
        whole = whole * 10 + t[i].digitValue();
    }
    qint64 cents = 0;
    int fractionDigits = 0;
    // The fraction is gathered as an integer with its own digit count, so no floating-point
    // rounding enters the amount.
    if (i < t.size() && t[i] == u'.') {
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++fractionDigits) {
            // Later digits are still stepped over, so that the index reaches the end of the text:
            // "12.567" keeps 56 and remains a valid number.
            if (fractionDigits < 2)
                cents = cents * 10 + t[i].digitValue();
        }
    }
    // The whole text must have been used and at least one digit seen. "12.5x", "-" and "." give 0,
    // whereas ".5" gives 50 and "5." gives 500.
    if (i != t.size() || (wholeDigits == 0 && fractionDigits == 0))
        return 0;
    // A single decimal digit means tenths: for "12.5" the 5 becomes 50, and the result is 12 * 100
    // + 50 = 1250. Without this step it would be 1205.
    if (fractionDigits == 1)
        cents *= 10;
    // The sign is applied last, to the already cut magnitude, so negative amounts are also cut
    // toward zero: "-0.019" gives -1.
    const qint64 fen = whole * 100 + cents;
    return negative ? -fen : fen;
}

} // namespace

// Takes its keys from the same group as DetailItemInfo, so a change to that group reaches both
// records. The "feeList" of OrderDetail::Detail holds DetailItemInfo rows, not this type.
CASHIER_RECORD_IMPL(FeeList)
{
    // Built on the first call and kept for the rest of the run. The language guarantees a single
    // initialisation even when several threads arrive at once. The other tables follow the same
    // pattern.
    static const entity::RecordMeta m =
        entity::RecordMeta("FeeList", entity::Style::handWritten, amountRowFields<RecordSelf>());
    return m;
}

// The goods lines of OrderDetail and those of OrderDetailGoods both hold lists of this record, so
// a changed key affects both replies.
CASHIER_RECORD_IMPL(MethodList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("MethodList", entity::Style::handWritten, practiceLineFields<RecordSelf>());
    return m;
}

// Used for all the breakdown lists of OrderDetail::Detail, from discounts and fees to refunds.
// What a row stands for depends on the list that holds it.
CASHIER_RECORD_IMPL(DetailItemInfo)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("DetailItemInfo", entity::Style::handWritten, amountRowFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(OrderDetail::DeliverVO)
{
    static const entity::RecordMeta m = entity::RecordMeta("DeliverVO", entity::Style::handWritten, {
        CASHIER_FIELD(deliverPhone),
        CASHIER_FIELD(deliverName),
        CASHIER_FIELD(deliverService),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderDetail::UserDeliveryVO)
{
    static const entity::RecordMeta m = entity::RecordMeta("UserDeliveryVO", entity::Style::handWritten, {
        CASHIER_FIELD(address),
        CASHIER_FIELD(userName),
        CASHIER_FIELD(userPhone),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderDetail::DeliverRefundVO)
{
    static const entity::RecordMeta m = entity::RecordMeta("DeliverRefundVO", entity::Style::handWritten, {
        CASHIER_FIELD(reason),
        CASHIER_FIELD(time),
        CASHIER_FIELD(result),
    });
    return m;
}

// Looks only at the first character of the shown text, without trimming or parsing it. "-3.00" and
// even "-0.00" are refund rows; a missing or empty text is not.
bool OrderDetail::PaymentNameVoList::isRefundRow() const
{
    return paymentAmount && paymentAmount->startsWith(u'-');
}

// Converts "payAmount", not the "paymentAmount" that isRefundRow() examines. A result of 0 may
// mean a real zero, a missing text or an unreadable one, and the caller cannot tell which.
// "12.345" gives 1234.
qint64 OrderDetail::PaymentNameVoList::payAmountFen() const
{
    return fenOfDecimalText(payAmount.value_or(QString()));
}

CASHIER_RECORD_IMPL(OrderDetail::PaymentNameVoList)
{
    static const entity::RecordMeta m = entity::RecordMeta("PaymentNameVoList", entity::Style::handWritten, {
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
        CASHIER_FIELD(paymentAmount),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(paySurplus),
        CASHIER_FIELD(payDiscountAmount),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(showMemberPayDetail),
    });
    return m;
}

namespace {

// The keys of a set-meal item (OrderDetail::SetMealItem), in reading order.
CASHIER_FIELD_GROUP(orderDetailSetMealItemFields)
{
    // Expanded once for each record that uses the group, with that record as RecordSelf, so the
    // fields must exist under these names in both set-meal types. The order matters to
    // FixedSkuList, which sets no write order of its own.
    return {
        CASHIER_FIELD(goodPrice),
        CASHIER_FIELD(goodsAttaches),
        CASHIER_FIELD(goodsMethod),
        CASHIER_FIELD(goodsWeight),
        CASHIER_FIELD(isPackage),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(num),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(produceMethod),
        CASHIER_FIELD(addSupplies),
        CASHIER_FIELD(languageSkuName),
    };
}

} // namespace

CASHIER_RECORD_IMPL(OrderDetail::FixedSkuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("FixedSkuList", entity::Style::handWritten,
                                                           orderDetailSetMealItemFields<RecordSelf>());
    return m;
}

// The three box keys belong to this type alone and are joined in front of the shared ones. The
// write order names every key by hand, so a key added to the shared group gets no place in it by
// itself.
CASHIER_RECORD_IMPL(OrderDetail::OptionalSkuList)
{
    // Read with the practice text before the add-on text, written the other way round.
    static const entity::RecordMeta m = entity::RecordMeta("OptionalSkuList", entity::Style::handWritten,
        entity::joinFields({{
            CASHIER_FIELD(boxName),
            CASHIER_FIELD(boxPrice),
            CASHIER_FIELD(boxSpuNum),
        }, orderDetailSetMealItemFields<RecordSelf>()}))
        .withWriteOrder({"boxName", "boxPrice", "boxSpuNum", "goodPrice", "goodsAttaches", "goodsMethod",
                         "goodsWeight", "isPackage", "itemId", "num", "remark", "salePrice", "skuId", "skuName",
                         "spuId", "spuType", "addSupplies", "produceMethod", "languageSkuName"});
    return m;
}

// Prices are texts here while "skuNum" is an integer, unlike the set-meal items, whose prices are
// integers too. "tagList" is the one field with special handling for an empty value, which spares
// its readers a check for a missing list.
CASHIER_RECORD_IMPL(OrderDetail::GoodsDetailVoList)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsDetailVoList", entity::Style::handWritten, {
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
        CASHIER_FIELD(totalPrice),
        CASHIER_FIELD(skuWeight),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(fixedSkuList),
        CASHIER_FIELD(optionalSkuList),
        CASHIER_FIELD(isPackage),
        CASHIER_FIELD(isRefund),
        CASHIER_FIELD(tagList).emptyAsList(true),
        CASHIER_FIELD(isFreeGoods),
        CASHIER_FIELD(languageSpuName),
        CASHIER_FIELD(amountWithTax),
        CASHIER_FIELD(amountWithoutTax),
    });
    return m;
}

// Keeps the remaining payments in their original order. Rows of "50.00", "-20.00" and "-5.00"
// leave just the first.
QList<OrderDetail::PaymentNameVoList> OrderDetail::Detail::paymentsForRefund() const
{
    QList<PaymentNameVoList> kept;
    // A missing list is replaced by an empty one, so the loop does not run. The range-for keeps
    // that temporary list alive until the loop ends.
    for (const auto &payment : paymentNameVoList.value_or(QList<PaymentNameVoList>())) {
        if (!payment.isRefundRow())
            kept.append(payment);
    }
    return kept;
}

// The size test comes first, so a missing list or a single payment is settled without building the
// filtered copy. Rows "30.00", "20.00" and "-20.00" leave two payments and give true; "50.00" and
// "-50.00" leave one and give false.
bool OrderDetail::Detail::isCombinationPayForRefund() const
{
    return paymentNameVoList && paymentNameVoList->size() >= 2 && paymentsForRefund().size() > 1;
}

// Works from the order totals alone and does not add up the payment rows. With a total of 5000 and
// 1200 already refunded, 3800 is left.
qint64 OrderDetail::Detail::refundableAmount() const
{
    return entity::remainingOf(totalAmount.value_or(0), refundAmount.value_or(0), "OrderDetail.refundableAmount");
}

// The write order repeats every key of the field list, with the delivery records moved: two follow
// "userName" and the third follows "oldStatus". A new field therefore needs an entry in both lists
// to have a defined place.
CASHIER_RECORD_IMPL(OrderDetail::Detail)
{
    // The three delivery records are read first and written in their places, always, as null when
    // empty.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(deliverVO).writeEmptyAs(nullptr),
        CASHIER_FIELD(userDeliveryVO).writeEmptyAs(nullptr),
        CASHIER_FIELD(deliverRefundVO).writeEmptyAs(nullptr),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(discountList),
        CASHIER_FIELD(feeList),
        CASHIER_FIELD(goodsDetailVOList),
        CASHIER_FIELD(guestNum),
        CASHIER_FIELD(no),
        CASHIER_FIELD(orderAmount),
        CASHIER_FIELD(orderDiscountAmount),
        CASHIER_FIELD(orderIncome),
        CASHIER_FIELD(orderIncomeList),
        CASHIER_FIELD(totalAmountList),
        CASHIER_FIELD(orderTime),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(payAmountList),
        CASHIER_FIELD(payDiscountAmount),
        CASHIER_FIELD(payDiscountList),
        CASHIER_FIELD(paySource),
        CASHIER_FIELD(payTime),
        CASHIER_FIELD(refundList),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(serviceType),
        CASHIER_FIELD(shopName),
        CASHIER_FIELD(source),
        CASHIER_FIELD(status),
        CASHIER_FIELD(tableCode),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(userMobile),
        CASHIER_FIELD(userName),
        CASHIER_FIELD(deliveryOrderId),
        CASHIER_FIELD(refundStatus),
        CASHIER_FIELD(oldStatus),
        CASHIER_FIELD(daySeq),
        CASHIER_FIELD(deliveryTime),
        CASHIER_FIELD(deliveryType),
        CASHIER_FIELD(deliveryStatus),
        CASHIER_FIELD(paymentNameVoList),
        CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(orderName),
        CASHIER_FIELD(isSelfDelivery),
        CASHIER_FIELD(cardType),
        CASHIER_FIELD(cardNo),
        CASHIER_FIELD(orderFlag),
        CASHIER_FIELD(checkoutType),
        CASHIER_FIELD(taxAmount),
        CASHIER_FIELD(languageSkuName),
        CASHIER_FIELD(vipName),
        CASHIER_FIELD(businessTime),
        CASHIER_FIELD(checkoutTime),
        CASHIER_FIELD(electronicInvoice),
        CASHIER_FIELD(showOrderSource),
        CASHIER_FIELD(isShowPrintRefund),
        CASHIER_FIELD(isSelectRefundGoods),
    }).withWriteOrder({"busiOrderId", "discountList", "feeList", "goodsDetailVOList", "guestNum", "no",
                       "orderAmount", "orderDiscountAmount", "orderIncome", "orderIncomeList", "totalAmountList",
                       "orderTime", "payAmount", "refundAmount", "payAmountList", "payDiscountAmount",
                       "payDiscountList", "paySource", "payTime", "refundList", "remark", "serviceType",
                       "shopName", "source", "status", "tableCode", "totalAmount", "userMobile", "userName",
                       "deliverVO", "userDeliveryVO", "deliveryOrderId", "refundStatus", "oldStatus",
                       "deliverRefundVO", "daySeq", "deliveryTime", "deliveryType", "deliveryStatus",
                       "paymentNameVoList", "countryDialCode", "orderName", "isSelfDelivery", "cardType",
                       "cardNo", "orderFlag", "checkoutType", "taxAmount", "languageSkuName", "vipName",
                       "businessTime", "checkoutTime", "electronicInvoice", "showOrderSource",
                       "isShowPrintRefund", "isSelectRefundGoods"});
    return m;
}

// The shared macro supplies the fields of the reply envelope and goes with CASHIER_DETAIL_MEMBERS
// in the struct, so the two have to stay in step.
CASHIER_RECORD_IMPL(OrderDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderDetail", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
// The reply as a whole has a factory row; the nested records and the shared row types above have
// none.
CASHIER_FACTORY_ROW(OrderDetail);

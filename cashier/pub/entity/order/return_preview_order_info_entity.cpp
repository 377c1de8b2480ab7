/*
 * Binds the records of a dine-in order's bill preview to their JSON keys, through one static field
 * table per record that is built on first use and shared afterwards. ServiceFeeList and BillData
 * are building blocks: the order entity nests both and the split-bill entity nests BillData, so a
 * change to either table reaches the replies that hold it. The tables do the reading, except for
 * guestNum, which goes through a read hook because its number may carry a fraction. Amounts are
 * optional, so one that was not sent differs from zero.
 */
#include "pub/entity/order/return_preview_order_info_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

#include <cmath>
#include <limits>

namespace {

// "guestNum" takes any number and keeps its whole part; a value of another type fails the read.
bool readPreviewGuestNum(const entity::Json &value, void *record, entity::ReadError &error)
{
    // The cast from void is unchecked, so this hook may be attached only to the table of
    // ReturnPreviewOrderInfoEntity.
    auto &r = *static_cast<ReturnPreviewOrderInfoEntity *>(record);
    const auto it = value.find("guestNum");
    // An absent or null count is no error: guestNum is left untouched, which in a new record means
    // unset.
    if (it == value.end() || it->is_null())
        return true;
    if (it->is_number_integer()) {
        r.guestNum = it->get<std::int64_t>();
        return true;
    }
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        r.guestNum = u > std::uint64_t(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(u);
        return true;
    }
    if (it->is_number_float()) {
        // trunc cuts toward zero: 3.7 gives 3 and -3.7 gives -3. NaN and infinity pass through it
        // unchanged and are turned away by the next test.
        const double whole = std::trunc(it->get<double>());
        // Converting a double outside the qint64 range is undefined in C++, so the magnitude is
        // tested before the cast. The bound lies just under 2^63 (about 9.223e18); a real of 1e19
        // falls through to the error.
        if (std::isfinite(whole) && std::abs(whole) < 9.2e18) {
            r.guestNum = qint64(whole);
            return true;
        }
    }
    // Reached by text such as "4", by a boolean, a list or an object, and by a real that did not
    // pass the range test.
    error.path = QStringLiteral("guestNum");
    error.message = QStringLiteral("expected a number");
    return false;
}

} // namespace

CASHIER_RECORD_IMPL(ServiceFeeList)
{
    static const entity::RecordMeta m("ServiceFeeList", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(name),
        CASHIER_FIELD(num),
        CASHIER_FIELD(price),
    });
    return m;
}
CASHIER_FACTORY_ROW(ServiceFeeList);

CASHIER_RECORD_IMPL(BillData)
{
    // linkGoodsItemList alone turns an absent key into an empty list; goodsList, serviceFeeList
    // and discountList stay unset, so test them before use.
    static const entity::RecordMeta m("BillData", entity::Style::handWritten, {
        CASHIER_FIELD(billId),
        CASHIER_FIELD(billName),
        CASHIER_FIELD(goodsAmount),
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(linkGoodsItemList).emptyAsList(true),
        CASHIER_FIELD(serviceFeeAmount),
        CASHIER_FIELD(serviceFeeList),
        CASHIER_FIELD(taxAmount),
        CASHIER_FIELD(totalGoodsAmount),
        CASHIER_FIELD(totalServiceFeeAmount),
        CASHIER_FIELD(packageFeeAmount),
        CASHIER_FIELD(totalPackageFeeAmount),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(billDiscountAmount),
        CASHIER_FIELD(billAmount),
        CASHIER_FIELD(discountList),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(includeTaxAmount),
    });
    return m;
}
CASHIER_FACTORY_ROW(BillData);

CASHIER_RECORD_IMPL(ReturnPreviewOrderInfoEntity)
{
    // writeOnly keeps the table from reading guestNum while still writing it, which leaves the
    // hook as its one reader. The two belong together: without the hook the count would never be
    // filled in.
    static const entity::RecordMeta m = entity::RecordMeta("ReturnPreviewOrderInfoEntity", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(guestNum).writeOnly(),
        CASHIER_FIELD(isUseAuto),
        CASHIER_FIELD(orderAmount),
        CASHIER_FIELD(orderDiscountAmount),
        CASHIER_FIELD(totalGoodsAmount),
        CASHIER_FIELD(goodsAmount),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(serviceFeeList),
        CASHIER_FIELD(status),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(totalPackageFee),
        CASHIER_FIELD(packageFeeAmount),
        CASHIER_FIELD(totalServiceFee),
        CASHIER_FIELD(activity),
        CASHIER_FIELD(discountList),
        CASHIER_FIELD(orderDiscount),
        CASHIER_FIELD(coupon),
        CASHIER_FIELD(taxAmount),
        CASHIER_FIELD(includeTaxAmount),
        CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(tel),
        CASHIER_FIELD(commissionStaffId),
        CASHIER_FIELD(commissionStaffName),
        CASHIER_FIELD(reverseOrderFlag),
        CASHIER_FIELD(useMemberFlag),
        CASHIER_FIELD(aABillFlag),
        CASHIER_FIELD(billModelList),
        CASHIER_FIELD(allocatedBill),
        CASHIER_FIELD(tessaryDepositList),
        CASHIER_FIELD(remainUnpaidAmount),
        CASHIER_FIELD(remark),
    }).withReadHook(&readPreviewGuestNum);
    return m;
}
CASHIER_FACTORY_ROW(ReturnPreviewOrderInfoEntity);

CASHIER_RECORD_IMPL(ReturnPreviewPostOrderBillEntity)
{
    // The bills of the split come under orderBillList here but under billModelList in the order
    // entity, although both are lists of BillData.
    static const entity::RecordMeta m("ReturnPreviewPostOrderBillEntity", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(allocatedBill),
        CASHIER_FIELD(orderBillList),
        CASHIER_FIELD(aABillFlag),
    });
    return m;
}
CASHIER_FACTORY_ROW(ReturnPreviewPostOrderBillEntity);

/*
 * Describes one page of takeaway orders: the shared paged list fields around the order records. An
 * order has two sequences, one for reading and one for writing, and only the page type has a
 * factory row.
 */
#include "pub/entity/takeaway/take_away_detail_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

// Read with "status" before "deliveryType", written the other way round.
CASHIER_RECORD_IMPL(TakeAwayInfo)
{
    // The write order repeats all seventeen field names as strings, which the compiler cannot
    // check against the members, so a renamed or added field must be changed in both lists.
    // `userPhone` is the only field marked secret; keep that mark when editing the list.
    static const entity::RecordMeta m = entity::RecordMeta("TakeAwayInfo", entity::Style::handWritten, {
        CASHIER_FIELD(daySeq), CASHIER_FIELD(busiOrderId), CASHIER_FIELD(deliveryTime), CASHIER_FIELD(orderTime),
        CASHIER_FIELD(status), CASHIER_FIELD(deliveryType), CASHIER_FIELD(acceptOrderTime), CASHIER_FIELD(userName),
        CASHIER_FIELD(userPhone).secret(), CASHIER_FIELD(amt), CASHIER_FIELD(payType), CASHIER_FIELD(oldStatus),
        CASHIER_FIELD(refundStatus), CASHIER_FIELD(finishTime), CASHIER_FIELD(realAmt),
        CASHIER_FIELD(isSelfDelivery), CASHIER_FIELD(prepareTime),
    }).withWriteOrder({"daySeq", "busiOrderId", "deliveryTime", "orderTime", "deliveryType", "status",
                       "acceptOrderTime", "userName", "userPhone", "amt", "payType", "oldStatus", "refundStatus",
                       "finishTime", "realAmt", "isSelfDelivery", "prepareTime"});
    return m;
}

CASHIER_RECORD_IMPL(TakeAwayDetailList)
{
    static const entity::RecordMeta m("TakeAwayDetailList", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(TakeAwayDetailList);

/*
 * Describes the reply with a shift's collections by payment method. The outer record wraps a
 * detail, which holds one shift record and a list of payment rows. Each record has its own table,
 * built on first use and shared afterwards, and the outer type also gets a factory row.
 */
#include "pub/entity/shift/collection_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CollectionStatisticsList)
{
    // The amounts are whole fen, so a collectionAmount of 1250 means 12.50 yuan; num is a plain
    // number, not an amount.
    static const entity::RecordMeta m = entity::RecordMeta("CollectionStatisticsList", entity::Style::handWritten, {
        CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(collectionAmount),
        CASHIER_FIELD(creditRepaymentAmount),
        CASHIER_FIELD(num),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(rechargeAmount),
    });
    return m;
}

// The fields inherited from ShiftHeader are listed by name beside the record's own amounts. A
// field added to the header therefore needs an entry here too before this table covers it.
CASHIER_RECORD_IMPL(CollectionStatisticsEntity::HandoverShiftList)
{
    // The keys of the shift header and the three amounts, all in the order of their names: this
    // reply's own order, not the shift header's.
    static const entity::RecordMeta m = entity::RecordMeta("HandoverShiftList", entity::Style::handWritten, {
        CASHIER_FIELD(cashAmount),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(createUserName),
        CASHIER_FIELD(endTime),
        CASHIER_FIELD(handoverCashAmount),
        CASHIER_FIELD(handoverEndTime),
        CASHIER_FIELD(handoverModel),
        CASHIER_FIELD(handoverStartTime),
        CASHIER_FIELD(handoverType),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(pettyCash),
        CASHIER_FIELD(shiftId),
        CASHIER_FIELD(shiftListId),
        CASHIER_FIELD(shiftName),
        CASHIER_FIELD(shiftStatus),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(startTime),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(CollectionStatisticsEntity::Detail)
{
    // Despite the similar names, collectionStatisticsList is a real list while handoverShiftList
    // is a single record. Both are optional, so an absent list can be told from an empty one.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(collectionStatisticsList),
        CASHIER_FIELD(handoverShiftList),
    });
    return m;
}

CASHIER_RECORD_IMPL(CollectionStatisticsEntity)
{
    // CASHIER_DETAIL_FIELDS is the counterpart of CASHIER_DETAIL_MEMBERS in the struct, so the two
    // have to be used together.
    static const entity::RecordMeta m =
        entity::RecordMeta("CollectionStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CollectionStatisticsEntity);

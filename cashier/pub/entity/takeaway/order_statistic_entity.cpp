/*
 * Describes the member totals reply: a shared reply envelope around one block of totals. The block
 * has its own description and is reached through the envelope, which alone has a factory row.
 */
#include "pub/entity/takeaway/order_statistic_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(OrderStatisticData)
{
    // All thirteen totals are listed by hand, so a total added to the struct needs an entry here
    // before it can be read or written.
    static const entity::RecordMeta m("OrderStatisticData", entity::Style::handWritten, {
        CASHIER_FIELD(consumeActualTotal), CASHIER_FIELD(consumeCount), CASHIER_FIELD(consumeGiveAwayScore),
        CASHIER_FIELD(consumePresentTotal), CASHIER_FIELD(consumeSumTotal), CASHIER_FIELD(manualDealScore),
        CASHIER_FIELD(rechargeActualTotal), CASHIER_FIELD(rechargeCount), CASHIER_FIELD(rechargePresentTotal),
        CASHIER_FIELD(rechargeSumTotal), CASHIER_FIELD(scoreAmount), CASHIER_FIELD(scoreAmountChange),
        CASHIER_FIELD(scoreAmountTotal),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderStatisticEntity)
{
    static const entity::RecordMeta m("OrderStatisticEntity", entity::Style::handWritten, {CASHIER_DATA_REPLY_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(OrderStatisticEntity);

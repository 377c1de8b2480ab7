/*
 * Describes the reply with a shift's voucher statistics: a detail with figures of its own and a
 * list of rows, wrapped by the outer reply record that gets the factory row.
 */
#include "pub/entity/shift/coupon_statistics_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

CASHIER_RECORD_IMPL(CouponStatisticsList)
{
    static const entity::RecordMeta m = entity::RecordMeta("CouponStatisticsList", entity::Style::handWritten, {
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(couponName),
        CASHIER_FIELD(couponSource),
        CASHIER_FIELD(num),
    });
    return m;
}

CASHIER_RECORD_IMPL(CouponStatisticsEntity::Detail)
{
    // couponBuyPrice, couponSource and num also occur in the rows of couponStatisticsList. Nothing
    // here adds up the rows or compares them with these values.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(couponSource),
        CASHIER_FIELD(couponStatisticsList),
        CASHIER_FIELD(num),
    });
    return m;
}

CASHIER_RECORD_IMPL(CouponStatisticsEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("CouponStatisticsEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CouponStatisticsEntity);

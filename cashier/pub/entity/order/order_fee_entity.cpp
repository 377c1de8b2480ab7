#include "pub/entity/order/order_fee_entity.h"
#include "pub/entity/base/clamped_math.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

#include <cmath>

namespace {

qint64 wholePart(const std::optional<entity::Number> &number)
{
    if (!number)
        return 0;
    if (const auto *i = std::get_if<qint64>(&*number))
        return *i;
    const double d = std::trunc(std::get<double>(*number));
    if (!std::isfinite(d) || std::fabs(d) >= 9.2e18)
        return 0;
    return qint64(d);
}

} // namespace

qint64 OrderFeeItemVoList::refundableNum() const
{
    return entity::remainingOf(wholePart(feeNum), wholePart(refundNum), "OrderFeeItemVoList.refundableNum");
}

CASHIER_RECORD_IMPL(OrderFeeItemVoList)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderFeeItemVoList", entity::Style::handWritten, {
        CASHIER_FIELD(feeAmount),
        CASHIER_FIELD(feeNum),
        CASHIER_FIELD(feeType),
        CASHIER_FIELD(refundNum),
        CASHIER_FIELD(feeId).orDefault(""),
        CASHIER_FIELD(feePrice).orDefault("0"),
        CASHIER_FIELD(payPrice).orDefault("0"),
        CASHIER_FIELD(remark).orDefault(""),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderFeeEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(orderFeeItemVOList),
        CASHIER_FIELD(totalAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderFeeEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderFeeEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(OrderFeeEntity);

CASHIER_RECORD_IMPL(PayTypeStatisticsEntity::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(orderCount),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(paymentName),
    });
    return m;
}

CASHIER_RECORD_IMPL(PayTypeStatisticsEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("PayTypeStatisticsEntity", entity::Style::handWritten, {
        CASHIER_PAGED_LIST_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(PayTypeStatisticsEntity);

CASHIER_RECORD_IMPL(BusinessCompositionEntity::Rows)
{
    static const entity::RecordMeta m = entity::RecordMeta("Rows", entity::Style::handWritten, {
        CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(compositionName),
    });
    return m;
}

CASHIER_RECORD_IMPL(BusinessCompositionEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("BusinessCompositionEntity", entity::Style::handWritten, {
        CASHIER_PAGED_LIST_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(BusinessCompositionEntity);

CASHIER_RECORD_IMPL(BusinessOverviewEntityDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("BusinessOverviewEntityDetail", entity::Style::handWritten, {
        CASHIER_FIELD(businessAmount),
        CASHIER_FIELD(businessIncome),
        CASHIER_FIELD(discountAmount),
        CASHIER_FIELD(orderCount),
        CASHIER_FIELD(refundAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(BusinessOverviewEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("BusinessOverviewEntity", entity::Style::handWritten, {
        CASHIER_DETAIL_FIELDS,
    });
    return m;
}
CASHIER_FACTORY_ROW(BusinessOverviewEntity);

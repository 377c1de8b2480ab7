#include "pub/entity/coupon/vouches_verify_record_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace vouches_verify {

CASHIER_RECORD_IMPL(Items)
{
    static const entity::RecordMeta m = entity::RecordMeta("Items", entity::Style::generated, {
        CASHIER_FIELD(couponBizCost),
        CASHIER_FIELD(couponBuyPrice),
        CASHIER_FIELD(couponCode),
        CASHIER_FIELD(couponConsumeTime),
        CASHIER_FIELD(couponDeduction),
        CASHIER_FIELD(couponName),
        CASHIER_FIELD(couponOriginalValue),
        CASHIER_FIELD(couponSalePrice),
        CASHIER_FIELD(couponServiceFee),
        CASHIER_FIELD(couponShopDue),
        CASHIER_FIELD(couponType),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(optionType),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(recordId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
        CASHIER_FIELD(verifySource),
    });
    return m;
}

CASHIER_RECORD_IMPL(RecordPage)
{
    static const entity::RecordMeta m = entity::RecordMeta("RecordPage", entity::Style::generated, {
        CASHIER_FIELD(items),
        CASHIER_FIELD(pageNum),
        CASHIER_FIELD(pageSize),
        CASHIER_FIELD(total),
    });
    return m;
}

} // namespace vouches_verify

CASHIER_RECORD_IMPL(VouchesVerifyRecordListModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyRecordListModel", entity::Style::generated, {
        CASHIER_FIELD(couponBizCostSum),
        CASHIER_FIELD(couponBuyPriceSum),
        CASHIER_FIELD(couponDeductionSum),
        CASHIER_FIELD(couponOriginalValueSum),
        CASHIER_FIELD(couponSalePriceSum),
        CASHIER_FIELD(couponServiceFeeSum),
        CASHIER_FIELD(couponShopDueSum),
        CASHIER_FIELD(recordPage),
        CASHIER_FIELD(verifySource),
    });
    return m;
}

CASHIER_RECORD_IMPL(VouchesVerifyRecordList)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyRecordList", entity::Style::generated, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(VouchesVerifyRecordList);

#include "pub/entity/coupon/vouches_verify_merch_status_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(VouchesVerifyMerchStatusSingleModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("VouchesVerifyMerchStatusSingleModel", entity::Style::generated, {
        CASHIER_FIELD(bindStatus),
        CASHIER_FIELD(groupPurchaseType),
        CASHIER_FIELD(releaseUrl),
        CASHIER_FIELD(bindUrl),
    });
    return m;
}

CASHIER_RECORD_IMPL(VouchesVerifyMerchStatusList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("VouchesVerifyMerchStatusList", entity::Style::generated, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(VouchesVerifyMerchStatusList);

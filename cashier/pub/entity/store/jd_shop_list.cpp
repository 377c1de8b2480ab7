#include "pub/entity/store/jd_shop_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(JdShopList)
{
    static const entity::RecordMeta m = entity::RecordMeta("JdShopList", entity::Style::generated, {
        CASHIER_FIELD(thirdShopId),
        CASHIER_FIELD(thirdShopName),
        CASHIER_FIELD(shopName),
    });
    return m;
}

CASHIER_RECORD_IMPL(JdShopInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("JdShopInfo", entity::Style::generated, {
        CASHIER_FIELD(rows).orDefault(entity::Json::array()).writeEmptyAs(entity::Json::array()),
        CASHIER_FIELD(detail),
    });
    return m;
}
CASHIER_FACTORY_ROW(JdShopInfo);

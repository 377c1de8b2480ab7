#include "pub/entity/store/jdshop_authinfo.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(JDShopDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("JDShopDetail", entity::Style::generated, {
        CASHIER_FIELD(status).required(),
        CASHIER_FIELD(statusDesc).required(),
        CASHIER_FIELD(shopName),
    });
    return m;
}

CASHIER_RECORD_IMPL(JdshopAuthinfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("JdshopAuthinfo", entity::Style::generated, {
        CASHIER_FIELD(detail),
        CASHIER_FIELD(retCode).required(),
        CASHIER_FIELD(retMsg).required(),
    });
    return m;
}
CASHIER_FACTORY_ROW(JdshopAuthinfo);

#include "pub/entity/device/new_create_ali_sts_token_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(NewCreateAliStsTokenEntity)
{
    static const entity::RecordMeta m("NewCreateAliStsTokenEntity", entity::Style::handWritten, {
        CASHIER_FIELD(accessId).secret(), CASHIER_FIELD(accessSecret).secret(),
        CASHIER_FIELD(bucketName), CASHIER_FIELD(endpoint), CASHIER_FIELD(expire),
        CASHIER_FIELD(fileDir), CASHIER_FIELD(region), CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg), CASHIER_FIELD(securityToken).secret(),
    });
    return m;
}
CASHIER_FACTORY_ROW(NewCreateAliStsTokenEntity);

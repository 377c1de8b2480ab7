#include "pub/entity/credit/search_shop_credit_user_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(SearchShopCreditUserEntity)
{
    static const entity::RecordMeta m("SearchShopCreditUserEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(SearchShopCreditUserEntity);

#include "pub/entity/credit/query_credit_user_info_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryCreditUserInfoEntity)
{
    static const entity::RecordMeta m("QueryCreditUserInfoEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(QueryCreditUserInfoEntity);

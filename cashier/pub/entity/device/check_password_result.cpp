#include "pub/entity/device/check_password_result.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CheckPasswordResult::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {CASHIER_FIELD(token).secret()});
    return m;
}

CASHIER_RECORD_IMPL(CheckPasswordResult)
{
    static const entity::RecordMeta m("CheckPasswordResult", entity::Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(CheckPasswordResult);

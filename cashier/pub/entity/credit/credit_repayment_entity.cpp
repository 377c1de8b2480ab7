#include "pub/entity/credit/credit_repayment_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CreditRepaymentEntity::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(creditOrderId), CASHIER_FIELD(payStatus),
    });
    return m;
}

CASHIER_RECORD_IMPL(CreditRepaymentEntity)
{
    static const entity::RecordMeta m("CreditRepaymentEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(CreditRepaymentEntity);

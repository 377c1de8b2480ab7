#include "pub/entity/credit/credit_list_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CreditList)
{
    static const entity::RecordMeta m("CreditList", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId), CASHIER_FIELD(countryDialCode), CASHIER_FIELD(creditAmount),
        CASHIER_FIELD(creditOrderId), CASHIER_FIELD(creditUserId), CASHIER_FIELD(creditUserName),
        CASHIER_FIELD(mobile).secret(), CASHIER_FIELD(operateTime), CASHIER_FIELD(remainRepaidAmount),
        CASHIER_FIELD(repaymentName), CASHIER_FIELD(status), CASHIER_FIELD(type), CASHIER_FIELD(discountAmount),
        CASHIER_FIELD(refundAmount), CASHIER_FIELD(repayAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(CreditListListEntity)
{
    static const entity::RecordMeta m("CreditListListEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CreditListListEntity);

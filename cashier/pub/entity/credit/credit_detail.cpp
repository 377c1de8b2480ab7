#include "pub/entity/credit/credit_detail.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CreditDetail)
{
    static const entity::RecordMeta m("CreditDetail", entity::Style::handWritten, {
        CASHIER_FIELD(countryDialCode), CASHIER_FIELD(creditLimit), CASHIER_FIELD(creditLimitAvailable),
        CASHIER_FIELD(creditLimitUsed), CASHIER_FIELD(creditUserId), CASHIER_FIELD(mobile).secret(),
        CASHIER_FIELD(needPassword), CASHIER_FIELD(userName),
    });
    return m;
}

#include "pub/entity/credit/credit_user_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CreditUserList)
{
    static const entity::RecordMeta m("CreditUserList", entity::Style::handWritten, {
        CASHIER_FIELD(countryDialCode), CASHIER_FIELD(creditLimit), CASHIER_FIELD(creditLimitAvailable),
        CASHIER_FIELD(creditLimitUsed), CASHIER_FIELD(creditUserId), CASHIER_FIELD(enableDeleted),
        CASHIER_FIELD(mobile).secret(), CASHIER_FIELD(needPassword), CASHIER_FIELD(needRepayment),
        CASHIER_FIELD(userName),
    });
    return m;
}

CASHIER_RECORD_IMPL(CreditUserListEntity)
{
    static const entity::RecordMeta m("CreditUserListEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CreditUserListEntity);

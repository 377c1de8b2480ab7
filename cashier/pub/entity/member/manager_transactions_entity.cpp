#include "pub/entity/member/manager_transactions_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ManagerTransactionsData::Records)
{
    static const entity::RecordMeta m("Records", entity::Style::handWritten, {
        CASHIER_FIELD(balanceActual), CASHIER_FIELD(balancePresent), CASHIER_FIELD(balanceSum),
        CASHIER_FIELD(createTime), CASHIER_FIELD(growthAttain), CASHIER_FIELD(memberId), CASHIER_FIELD(memberName),
        CASHIER_FIELD(memberTel).secret(), CASHIER_FIELD(merchId), CASHIER_FIELD(merchName),
        CASHIER_FIELD(operatorId), CASHIER_FIELD(operatorName), CASHIER_FIELD(orderId), CASHIER_FIELD(orgNo),
        CASHIER_FIELD(payOrderId), CASHIER_FIELD(payOrderStatus), CASHIER_FIELD(rechargeActual),
        CASHIER_FIELD(rechargeChannel), CASHIER_FIELD(rechargePresent), CASHIER_FIELD(rechargeSum),
        CASHIER_FIELD(rechargeType), CASHIER_FIELD(remark), CASHIER_FIELD(scoreAmount), CASHIER_FIELD(scoreAttain),
        CASHIER_FIELD(scoreDeduct), CASHIER_FIELD(shopId), CASHIER_FIELD(shopName), CASHIER_FIELD(someoneOrderId),
        CASHIER_FIELD(status), CASHIER_FIELD(type), CASHIER_FIELD(updateTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagerTransactionsData)
{
    static const entity::RecordMeta m("ManagerTransactionsData", entity::Style::handWritten, {
        CASHIER_FIELD(countId), CASHIER_FIELD(current), CASHIER_FIELD(hitCount), CASHIER_FIELD(maxLimit),
        CASHIER_FIELD(optimizeCountSql), CASHIER_FIELD(pages), CASHIER_FIELD(records), CASHIER_FIELD(searchCount),
        CASHIER_FIELD(size), CASHIER_FIELD(total),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagerTransactionsEntity)
{
    static const entity::RecordMeta m("ManagerTransactionsEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(ManagerTransactionsEntity);

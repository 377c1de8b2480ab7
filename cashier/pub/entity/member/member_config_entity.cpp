#include "pub/entity/member/member_config_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MemberConfigData)
{
    static const entity::RecordMeta m("MemberConfigData", entity::Style::handWritten, {
        CASHIER_FIELD(configId),
        CASHIER_FIELD(deductType),
        CASHIER_FIELD(memberDiscountRule),
        CASHIER_FIELD(memberRechargeMode),
        CASHIER_FIELD(memberStoreNotice),
        CASHIER_FIELD(onlineRegisterEnable),
        CASHIER_FIELD(paymentBecomeMember),
        CASHIER_FIELD(rechargeSettleMode),
        CASHIER_FIELD(scoreReset),
        CASHIER_FIELD(scoreResetType),
        CASHIER_FIELD(smsSwitch),
        CASHIER_FIELD(vipPriceType),
    });
    return m;
}

// "data" is written only when a configuration is held; the envelope keys always, empty ones as null.
CASHIER_RECORD_IMPL(MemberConfigEntity)
{
    static const entity::RecordMeta m("MemberConfigEntity", entity::Style::handWritten, {
        CASHIER_FIELD(data),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(success),
    });
    return m;
}
CASHIER_FACTORY_ROW(MemberConfigEntity);

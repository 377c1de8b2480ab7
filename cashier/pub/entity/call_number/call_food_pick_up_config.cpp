/*
 * Holds the field tables for the shop's call-number configuration and for the server's default
 * one. Both replies wrap a Detail record in the shared reply members, and each Detail has its own
 * table because the two carry different fields. Only the reply records have a factory row; the
 * catalogue entries are read as part of the default reply.
 */
#include "pub/entity/call_number/call_food_pick_up_config.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(OrderSourcesEnum)
{
    static const entity::RecordMeta m("OrderSourcesEnum", entity::Style::generated,
                                      {CASHIER_FIELD(key), CASHIER_FIELD(value), CASHIER_FIELD(select)});
    return m;
}

// Same three fields as OrderSourcesEnum, yet a separate type with its own table, so a change to
// one catalogue entry does not reach the other.
CASHIER_RECORD_IMPL(CallTermTypesEnum)
{
    static const entity::RecordMeta m("CallTermTypesEnum", entity::Style::generated,
                                      {CASHIER_FIELD(key), CASHIER_FIELD(value), CASHIER_FIELD(select)});
    return m;
}

CASHIER_RECORD_IMPL(CallFoodPickUpConfig::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::generated, {
        CASHIER_FIELD(callNumberFlag), CASHIER_FIELD(merchId),        CASHIER_FIELD(shopId),
        CASHIER_FIELD(voiceCallFlag),  CASHIER_FIELD(callContent),    CASHIER_FIELD(callTermTypes),
        CASHIER_FIELD(callTimes),      CASHIER_FIELD(miniNotifyFlag), CASHIER_FIELD(orderExpireTime),
        CASHIER_FIELD(orderSources),
    });
    return m;
}

CASHIER_RECORD_IMPL(CallFoodPickUpConfig)
{
    static const entity::RecordMeta m("CallFoodPickUpConfig", entity::Style::generated, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CallFoodPickUpConfig);

CASHIER_RECORD_IMPL(CallFoodPickUpDefaultConfig::Detail)
{
    // Unlike the shop's Detail, this one has no merchId or shopId, and it adds the two catalogues,
    // whose entries use the tables at the top.
    static const entity::RecordMeta m("Detail", entity::Style::generated, {
        CASHIER_FIELD(callNumberFlag), CASHIER_FIELD(voiceCallFlag),   CASHIER_FIELD(orderSources),
        CASHIER_FIELD(orderExpireTime), CASHIER_FIELD(miniNotifyFlag), CASHIER_FIELD(callContent),
        CASHIER_FIELD(callTimes),      CASHIER_FIELD(callTermTypes),   CASHIER_FIELD(orderSourcesEnum),
        CASHIER_FIELD(callTermTypesEnum),
    });
    return m;
}

CASHIER_RECORD_IMPL(CallFoodPickUpDefaultConfig)
{
    static const entity::RecordMeta m("CallFoodPickUpDefaultConfig", entity::Style::generated, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CallFoodPickUpDefaultConfig);

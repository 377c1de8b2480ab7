/*
 * Describes the takeaway shop reply, from the envelope down to the settings blocks of single
 * platforms. Each nested type has its own field list, and the shop holds these blocks as optional
 * fields. `servingTime` is kept as raw JSON, so its kind is checked by a hook on the shop's
 * description rather than by its type.
 */
#include "pub/entity/takeaway/query_takeout_shop_detail_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryTakeoutShopDetail::OrderCookingTimeConfig)
{
    static const entity::RecordMeta m("OrderCookingTimeConfig", entity::Style::handWritten, {
        CASHIER_FIELD(commitTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryTakeoutShopDetail::DouYinTakeoutConfig::OrderAcceptTime)
{
    static const entity::RecordMeta m("OrderAcceptTime", entity::Style::handWritten, {
        CASHIER_FIELD(timeEnd), CASHIER_FIELD(timeStart), CASHIER_FIELD(weekDayStr),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryTakeoutShopDetail::DouYinTakeoutConfig)
{
    // `orderAcceptTime` is a list of records, so its entries go through the OrderAcceptTime
    // description above.
    static const entity::RecordMeta m("DouYinTakeoutConfig", entity::Style::handWritten, {
        CASHIER_FIELD(deliveryBusinessModes), CASHIER_FIELD(deliveryMinPrice), CASHIER_FIELD(estimatedCookingTime),
        CASHIER_FIELD(orderAcceptLimit), CASHIER_FIELD(orderAcceptTime), CASHIER_FIELD(statusMerchantSettings),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryTakeoutShopDetail::JdTakeoutConfigVo)
{
    // The members are optional in C++, so a block made in code can be partly empty, but one that
    // is read must hold all nine keys: with only `yn` missing, the other eight do not save it. The
    // block itself is not marked required in the shop's list, so this rule applies only where a
    // block is present.
    static const entity::RecordMeta m("JdTakeoutConfigVo", entity::Style::generated, {
        CASHIER_FIELD(carrierNo).required(), CASHIER_FIELD(closeStatus).required(),
        CASHIER_FIELD(isAutoOrder).required(), CASHIER_FIELD(orderAging).required(),
        CASHIER_FIELD(regularFlag).required(), CASHIER_FIELD(serviceTimeEnd1).required(),
        CASHIER_FIELD(serviceTimeStart1).required(), CASHIER_FIELD(supportInvoice).required(),
        CASHIER_FIELD(yn).required(),
    });
    return m;
}

namespace {

// "servingTime", when present, must be a JSON list.
bool checkServingTime(const entity::Json &, void *record, entity::ReadError &error)
{
    // The field's type would accept an object or a number as well; this hook is what turns those
    // away.
    const auto &servingTime = static_cast<const QueryTakeoutShopDetail *>(record)->servingTime;
    // An absent value passes, and so does the empty list [], because only the kind is tested and
    // not the entries.
    if (!servingTime || servingTime->is_array())
        return true;
    // The path tells the caller which key failed: {"servingTime": 5} gives "servingTime" with
    // "expected a list", and returning false rejects the record.
    error.path = QStringLiteral("servingTime");
    error.message = QStringLiteral("expected a list");
    return false;
}

} // namespace

CASHIER_RECORD_IMPL(QueryTakeoutShopDetail)
{
    // `orderCookingTimeConfig` is the one field here with a set form for an empty value, so its
    // key stays in the written JSON as null.
    static const entity::RecordMeta m = entity::RecordMeta("QueryTakeoutShopDetail", entity::Style::handWritten, {
        CASHIER_FIELD(address), CASHIER_FIELD(createUser), CASHIER_FIELD(createTime),
        CASHIER_FIELD(invoiceDescription), CASHIER_FIELD(invoiceMinPrice), CASHIER_FIELD(invoiceSupport),
        CASHIER_FIELD(isOnline), CASHIER_FIELD(isOpen), CASHIER_FIELD(latitude), CASHIER_FIELD(longitude),
        CASHIER_FIELD(merchId), CASHIER_FIELD(name), CASHIER_FIELD(noticeInfo), CASHIER_FIELD(openTime),
        CASHIER_FIELD(phone), CASHIER_FIELD(pictureUrl), CASHIER_FIELD(preBook), CASHIER_FIELD(preBookMaxDays),
        CASHIER_FIELD(preBookMinDays), CASHIER_FIELD(shippingFee), CASHIER_FIELD(shopId), CASHIER_FIELD(status),
        CASHIER_FIELD(tagName), CASHIER_FIELD(thirdShopType), CASHIER_FIELD(acceptOrderType),
        CASHIER_FIELD(thirdTakeoutShopId), CASHIER_FIELD(timeSelect), CASHIER_FIELD(servingTime),
        CASHIER_FIELD(onlineRefund), CASHIER_FIELD(contractTypeName),
        CASHIER_FIELD(orderCookingTimeConfig).writeEmptyAs(nullptr), CASHIER_FIELD(goodsSynTime),
        CASHIER_FIELD(douYinTakeoutConfig), CASHIER_FIELD(jdTakeoutConfigVO),
    }).withReadHook(&checkServingTime);
    return m;
}

CASHIER_RECORD_IMPL(QueryTakeoutShopDetailEntity)
{
    static const entity::RecordMeta m("QueryTakeoutShopDetailEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryTakeoutShopDetailEntity);

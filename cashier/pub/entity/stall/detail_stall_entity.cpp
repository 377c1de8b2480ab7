#include "pub/entity/stall/detail_stall_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace detail_stall {

CASHIER_RECORD_IMPL(TicketInfos)
{
    static const entity::RecordMeta m = entity::RecordMeta("TicketInfos", entity::Style::handWritten, {
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(printNum),
        CASHIER_FIELD(status),
        CASHIER_FIELD(ticketId),
        CASHIER_FIELD(ticketName),
        CASHIER_FIELD(ticketType),
        CASHIER_FIELD(ticketSubType),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(Detail)
{
    // A null printer or ticket is an empty record; a null area fails the read.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(areaInfos),
        CASHIER_FIELD(areaIdList),
        CASHIER_FIELD(deviceInfos).nullElementsAsEmpty(),
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(cloudGoodsList),
        CASHIER_FIELD(mtGoodsList),
        CASHIER_FIELD(elmGoodsList),
        CASHIER_FIELD(douYinGoodsList),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(orderOrigin),
        CASHIER_FIELD(printType),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(stallId),
        CASHIER_FIELD(stallName),
        CASHIER_FIELD(stallType),
        CASHIER_FIELD(status),
        CASHIER_FIELD(ticketMaps).nullElementsAsEmpty(),
        CASHIER_FIELD(orderSort),
        CASHIER_FIELD(stallPrintLanguage),
        CASHIER_FIELD(showGoodsGroup),
        CASHIER_FIELD(mergeSameGoods),
    }).withWriteOrder({"areaIdList", "areaInfos", "deviceInfos", "goodsList", "cloudGoodsList", "mtGoodsList",
                       "elmGoodsList", "douYinGoodsList", "merchId", "orderOrigin", "printType", "shopId", "stallId",
                       "stallName", "stallType", "status", "orderSort", "ticketMaps", "stallPrintLanguage",
                       "showGoodsGroup", "mergeSameGoods"});
    return m;
}

} // namespace detail_stall

CASHIER_RECORD_IMPL(DetailStallEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("DetailStallEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(DetailStallEntity);

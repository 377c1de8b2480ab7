/*
 * Builds the body of a dine-in order from a bundle of named arguments and dumps it as JSON text.
 * The goods lines arrive as finished JSON, so this code never looks inside them.
 */
#include "pub/entity/request/place_order_request_entity.h"

#include "pub/entity/base/record_meta.h"

// Args is taken by value, so its members can be moved out. A default-constructed request skips
// this constructor and has neither source nor serviceType set.
PlaceOrderRequestEntity::PlaceOrderRequestEntity(Args args)
    : remark(std::move(args.remark)), deviceId(std::move(args.deviceId)), shopId(std::move(args.shopId)),
      merchId(std::move(args.merchId)), tableId(std::move(args.tableId)), source(QStringLiteral("2")),
      serviceType(QStringLiteral("1")), busiOrderId(std::move(args.busiOrderId)),
      goodsList(std::move(args.goodsList)), isPrintGuestOrder(std::move(args.isPrintGuestOrder)),
      isPrintProductionOrder(std::move(args.isPrintProductionOrder))
{
}

QString placeOrderRequestEntityToJson(const PlaceOrderRequestEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(PlaceOrderRequestEntity)
{
    // goodsList is the one key that can be missing from the body; the other fields carry no such
    // rule in this table.
    static const entity::RecordMeta m = entity::RecordMeta("PlaceOrderRequestEntity", entity::Style::handWritten, {
        CASHIER_FIELD(remark),
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(source),
        CASHIER_FIELD(serviceType),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsList).omitWhenEmpty(),
        CASHIER_FIELD(isPrintGuestOrder),
        CASHIER_FIELD(isPrintProductionOrder),
    });
    return m;
}

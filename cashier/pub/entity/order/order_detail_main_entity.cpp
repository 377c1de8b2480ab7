#include "pub/entity/order/order_detail_main_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

DetailMainEntity::DetailMainEntity(const Fields &f)
    : discountAmount(f.discountAmount), dishCode(f.dishCode), goodOrderNo(f.goodOrderNo), merchId(f.merchId),
      orderAmount(f.orderAmount), orderTime(f.orderTime), refundAmt(f.refundAmt), shopId(f.shopId),
      shopName(f.shopName), shortCode(f.shortCode), source(f.source), status(f.status),
      totalAmount(f.totalAmount), amt(f.amt), serviceType(f.serviceType), phoneNum(f.phoneNum),
      reverseOrderFlag(f.reverseOrderFlag), areaId(f.areaId), tableId(f.tableId), codeDesc(f.codeDesc),
      guestNum(f.guestNum), orderIncome(f.orderIncome), showOrderSource(f.showOrderSource)
{
}

DetailMainEntity DetailMainEntity::reversed() const
{
    return DetailMainEntity({
        .discountAmount = discountAmount,
        .dishCode = dishCode,
        .goodOrderNo = goodOrderNo,
        .merchId = merchId,
        .orderAmount = orderAmount,
        .orderTime = orderTime,
        .refundAmt = refundAmt,
        .shopId = shopId,
        .shopName = shopName,
        .shortCode = shortCode,
        .source = source,
        .status = QStringLiteral("1"),
        .totalAmount = totalAmount,
        .amt = QStringLiteral("0"),
        .serviceType = serviceType,
        .phoneNum = phoneNum,
        .reverseOrderFlag = QStringLiteral("1"),
        .areaId = areaId,
        .tableId = tableId,
        .codeDesc = codeDesc,
        .guestNum = guestNum,
        .orderIncome = std::nullopt,
        .showOrderSource = std::nullopt,
    });
}

CASHIER_RECORD_IMPL(DetailMainEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("DetailMainEntity", entity::Style::handWritten, {
        CASHIER_FIELD(discountAmount),
        CASHIER_FIELD(dishCode),
        CASHIER_FIELD(goodOrderNo),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(orderAmount),
        CASHIER_FIELD(orderTime),
        CASHIER_FIELD(refundAmt),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopName),
        CASHIER_FIELD(shortCode),
        CASHIER_FIELD(source),
        CASHIER_FIELD(status),
        CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(amt),
        CASHIER_FIELD(serviceType),
        CASHIER_FIELD(phoneNum),
        CASHIER_FIELD(reverseOrderFlag),
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(codeDesc),
        CASHIER_FIELD(guestNum),
        CASHIER_FIELD(orderIncome),
        CASHIER_FIELD(showOrderSource),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderDetailMainEntity::Detail)
{
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(discountAmt),
        CASHIER_FIELD(orderAmount),
        CASHIER_FIELD(orderNum),
        CASHIER_FIELD(refundAmt),
        CASHIER_FIELD(totalAmt),
        CASHIER_FIELD(averagePrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(OrderDetailMainEntity)
{
    static const entity::RecordMeta m = entity::RecordMeta("OrderDetailMainEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail),
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(OrderDetailMainEntity);

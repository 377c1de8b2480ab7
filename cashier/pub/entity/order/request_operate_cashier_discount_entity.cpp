#include "pub/entity/order/request_operate_cashier_discount_entity.h"

#include "net/local/local_repository.h"

using entity::textOrNull;

RequestOperateCashierDiscountEntity::RequestOperateCashierDiscountEntity(std::optional<QString> actId,
                                                                         std::optional<QString> busiOrderId,
                                                                         std::optional<QString> isUseAuto,
                                                                         QString opType, Named named)
    : actId(std::move(actId)),
      busiOrderId(std::move(busiOrderId)),
      deviceId(LocalRepository::instance().getCashierId()),
      opType(std::move(opType)),
      itemId(std::move(named.itemId)),
      num(std::move(named.num)),
      isUseAuto(std::move(isUseAuto)),
      itemIdList(std::move(named.itemIdList)),
      orderDiscount(std::move(named.orderDiscount)),
      cashierGoodsDiscount(std::move(named.cashierGoodsDiscount)),
      manualWipeType(std::move(named.manualWipeType)),
      manualWipeAmt(named.manualWipeAmt)
{
}

entity::Json RequestOperateCashierDiscountEntity::toJson() const
{
    entity::Json out = entity::Json::object();
    out["source"] = source.toStdString();
    out["actId"] = textOrNull(actId);
    out["busiOrderId"] = textOrNull(busiOrderId);
    out["deviceId"] = deviceId.toStdString();
    out["opType"] = opType.toStdString();
    out["itemId"] = textOrNull(itemId);
    out["num"] = textOrNull(num);
    out["isUseAuto"] = textOrNull(isUseAuto);
    if (itemIdList) {
        entity::Json ids = entity::Json::array();
        for (const QString &id : *itemIdList)
            ids.push_back(id.toStdString());
        out["itemIdList"] = std::move(ids);
    } else {
        out["itemIdList"] = nullptr;
    }
    if (orderDiscount)
        out["orderDiscount"] = orderDiscount->toJson();
    if (cashierGoodsDiscount)
        out["cashierGoodsDiscount"] = cashierGoodsDiscount->toJson();
    out["manualWipeType"] = textOrNull(manualWipeType);
    out["manualWipeAmt"] = manualWipeAmt ? entity::Json(*manualWipeAmt) : entity::Json(nullptr);
    return out;
}

QString requestOperateCashierDiscountEntityToJson(const RequestOperateCashierDiscountEntity &request)
{
    return QString::fromStdString(request.toJson().dump());
}

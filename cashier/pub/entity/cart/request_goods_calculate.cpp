#include "pub/entity/cart/request_goods_calculate.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"

RequestGoodsCalculate::RequestGoodsCalculate(Args args)
    : goodsInfo(std::move(args.goodsInfo)), remark(std::move(args.remark)),
      orderDiscount(std::move(args.orderDiscount)), tableId(std::move(args.tableId)), tel(std::move(args.tel)),
      peopleNum(args.peopleNum), dishCode(std::move(args.dishCode)), orderRealAmt(args.orderRealAmt),
      serviceFee(args.serviceFee), packageFee(args.packageFee), orderAmt(args.orderAmt), seqId(args.seqId),
      actId(std::move(args.actId)), isUseAuto(std::move(args.isUseAuto)), wipeType(std::move(args.wipeType)),
      manualWipeType(std::move(args.manualWipeType)), manualWipeAmt(args.manualWipeAmt),
      isUpdateInfo(args.isUpdateInfo), countryDialCode(std::move(args.countryDialCode)),
      couponEntity(std::move(args.couponEntity)), vipName(std::move(args.vipName)),
      commissionStaffId(std::move(args.commissionStaffId)), commissionStaffName(std::move(args.commissionStaffName)),
      useMemberFlag(std::move(args.useMemberFlag))
{
    if (const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin()) {
        shopId = login->shopId;
        merchId = login->merchId;
    }
}

QString requestGoodsCalculateToJson(const RequestGoodsCalculate &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(RequestGoodsCalculate)
{
    static const entity::RecordMeta m("RequestGoodsCalculate", entity::Style::handWritten, {
        CASHIER_FIELD(goodsInfo),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(orderDiscount),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(merchId),
        entity::constantField("activityType", "2"),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(tel),
        CASHIER_FIELD(peopleNum),
        entity::constantField("deliveryId", nullptr),
        entity::constantField("serviceType", "1"),
        entity::constantField("source", "2"),
        entity::constantField("selfTime", nullptr),
        CASHIER_FIELD(dishCode),
        CASHIER_FIELD(orderRealAmt),
        entity::constantField("deliveryFee", nullptr),
        CASHIER_FIELD(serviceFee),
        CASHIER_FIELD(packageFee),
        CASHIER_FIELD(orderAmt),
        CASHIER_FIELD(seqId),
        CASHIER_FIELD(actId),
        CASHIER_FIELD(isUseAuto),
        CASHIER_FIELD(wipeType),
        CASHIER_FIELD(manualWipeType),
        CASHIER_FIELD(manualWipeAmt),
        entity::constantField("couponCode", nullptr),
        CASHIER_FIELD(isUpdateInfo),
        CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(couponEntity),
        CASHIER_FIELD(vipName),
        entity::constantField("isVariablePrice", nullptr),
        entity::constantField("taxRate", nullptr),
        entity::constantField("taxAmount", nullptr),
        CASHIER_FIELD(commissionStaffId),
        CASHIER_FIELD(commissionStaffName),
        CASHIER_FIELD(useMemberFlag),
    });
    return m;
}

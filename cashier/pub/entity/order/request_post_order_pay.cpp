#include "pub/entity/order/request_post_order_pay.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"

RequestPostOrderPay RequestPostOrderPay::forLogin()
{
    RequestPostOrderPay request;
    if (const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin()) {
        request.merchId = login->merchId;
        request.shopId = login->shopId;
    }
    return request;
}

CASHIER_RECORD_IMPL(RequestPostOrderPay)
{
    static const entity::RecordMeta m("RequestPostOrderPay", entity::Style::generated, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(authCode).secret(),
        CASHIER_FIELD(cashierType),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(tel),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
        CASHIER_FIELD(requestPayId),
        CASHIER_FIELD(couponNum),
        CASHIER_FIELD(itemIdList),
        CASHIER_FIELD(couponCodeList),
        CASHIER_FIELD(couponInfo),
        CASHIER_FIELD(totalAmount),
        entity::constantField("source", "2"),
        CASHIER_FIELD(couponCode),
        CASHIER_FIELD(couponType),
        CASHIER_FIELD(originPrice),
        CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(couponEntity).onlyMaps(),
        CASHIER_FIELD(creditUserId),
        CASHIER_FIELD(token).secret(),
        CASHIER_FIELD(billId),
        CASHIER_FIELD(score),
    });
    return m;
}

QString requestPostOrderPayToJson(const RequestPostOrderPay &request)
{
    return QString::fromStdString(request.toJson().dump());
}

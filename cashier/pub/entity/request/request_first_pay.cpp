/*
 * Builds one payment of a pay-first order and dumps it as JSON text. The constructor moves the
 * caller's arguments in, trims the payment code and adds the login's ids; the field table then
 * sets the keys, including two that have no member behind them.
 */
#include "pub/entity/request/request_first_pay.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/cart/cart_record_hooks.h"

RequestFirstPay::RequestFirstPay(Args args)
    : busiOrderId(std::move(args.busiOrderId)), payType(std::move(args.payType)), cashierType(std::move(args.cashierType)),
      amount(args.amount), discountAmt(args.discountAmt), tel(std::move(args.tel)),
      paymentName(std::move(args.paymentName)), paymentNameId(std::move(args.paymentNameId)),
      requestPayId(std::move(args.requestPayId)), couponNum(args.couponNum), itemIdList(std::move(args.itemIdList)),
      couponInfo(std::move(args.couponInfo)), countryDialCode(std::move(args.countryDialCode)),
      creditUserId(std::move(args.creditUserId)), token(std::move(args.token)), score(args.score)
{
    // Without a code the member stays absent. " 123 " becomes "123", and a code of blanks alone
    // becomes empty text, not an absent one.
    if (args.authCode)
        authCode = args.authCode->trimmed();
    // The ids are fixed from here on, unlike those of the voucher check, which are looked up at
    // write time. Without a login both stay null.
    if (const std::optional<LoginResponseEntity> login = CartRecordHooks::currentLogin()) {
        merchId = login->merchId;
        shopId = login->shopId;
    }
}

QString requestFirstPayToJson(const RequestFirstPay &request)
{
    return QString::fromStdString(request.toJson().dump());
}

CASHIER_RECORD_IMPL(RequestFirstPay)
{
    // isMini and extendedInfo are constants, so no caller can change them through the record. They
    // stand in the table at the place where their keys belong.
    static const entity::RecordMeta m("RequestFirstPay", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(authCode).secret(),
        CASHIER_FIELD(cashierType),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(discountAmt),
        CASHIER_FIELD(tel),
        entity::constantField("isMini", "0"),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
        CASHIER_FIELD(requestPayId),
        CASHIER_FIELD(couponNum),
        CASHIER_FIELD(itemIdList),
        CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(couponInfo),
        CASHIER_FIELD(creditUserId),
        CASHIER_FIELD(token).secret(),
        entity::constantField("extendedInfo", nullptr),
        CASHIER_FIELD(score),
    });
    return m;
}

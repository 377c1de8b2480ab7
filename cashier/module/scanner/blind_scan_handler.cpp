/*
 * Takes a scanned code to its end: a payment code to a pay callback, a product barcode into the
 * cart, a group-buy voucher to verification. Both voucher paths first pass the same check, which
 * yields a pay method or stops with a message; one then hands the code to its caller's action,
 * while the other prepares, selects and verifies the coupon itself. The steps are coroutines that
 * wait on dialogs and lookups, so they take codes and callbacks by value. Shop type decides how a
 * product is added and which order a voucher is verified against.
 */
#include "module/scanner/blind_scan_handler.h"

#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/config/init_goods_detail.h"
#include "module/scanner/blind_scan_manager.h"
#include "module/scanner/global_scan_manager.h"
#include "module/config/cart_ports.h"
#include "module/config/coupon_verify_util.h"
#include "pub/manager/shop_manager.h"
#include "pub/provider/coupon_providers.h"
#include "net/local/local_repository.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

namespace {

// Runs the callback only after an explicit yes. The code and callback are held by value because
// they must outlive the caller while the dialog is open.
QCoro::Task<> confirmThenPay(qint64 amount, QString code, std::function<void(const QString &, qint64)> pay)
{
    const QString money = CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(amount);
    DialogAlertOptions options;
    options.title = Messages::text(QString::fromLatin1("blind_scan_payment"));
    options.positiveDes = Messages::text(QString::fromLatin1("queRen"));
    options.negativeDes = Messages::text(QString::fromLatin1("cancel"));
    DialogAction confirm([](const DialogHandle &alert) { alert.close(true); });
    const QStringList arguments{money};
    const QString message = Messages::text(QString::fromLatin1("blind_scan_payment_confirm_dialog"), arguments);
    const std::optional<QVariant> answer = co_await DialogUtils::showAlertDialog(message, confirm, options);
    // A dialog that ends without an answer counts as a refusal, the same as an answer of false.
    if (answer && answer->toBool())
        pay(code, amount);
}

void blindCouponLog(const QString &text) { LogWork::writeLog(text, LogErrorType::coupon); }

QCoro::Task<> blindShowUnbindTips(GroupBuyPlatform platform)
{
    // The name is passed twice because the message is given two arguments.
    const QString name = BlindScanHandler::_getPlatformName(platform);
    const QString message = Messages::text(QStringLiteral("coupon_no_bind_tips_platform"), QStringList{name, name});
    co_await DialogUtils::showIKnowAlertDialog(message, [](const DialogHandle &dialog) { dialog.close(); },
                                               Messages::text(QStringLiteral("dialog_iKnow")));
}

// The method and the binding both have to be there before a voucher is taken. Empty: stop.
QCoro::Task<std::optional<PayTypeInfo>> blindBoundVoucherMethod(GroupBuyPlatform platform)
{
    const bool bound = co_await BlindScanManager::instance().checkGroupBindStatus(platform);
    if (!bound) {
        co_await blindShowUnbindTips(platform);
        co_return std::nullopt;
    }
    // A platform can be bound and still have no matching entry in the coupon type list; that case
    // gets a toast and returns empty.
    std::optional<PayTypeInfo> payType = BlindScanHandler::_getPayTypeInfoByPaymentType(groupBuyPayType(platform));
    if (!payType)
        AppToast::showToastCenter(Messages::text(QStringLiteral("coupon_no_bind_tips")));
    co_return payType;
}

// The shop type picks the mode: "1" carries no order or table, "2" carries those of the current
// dine-in table. The pay-first test comes first, so it wins if both would match. An unrecognised
// type is only logged, and nothing is verified.
QCoro::Task<> blindStartVerifyCouponFirst(CouponGoodsInfo goods, AfterCouponPrepareEntity prepared, PayTypeInfo payType,
                                     QString source)
{
    ShopManager &shop = shopManager();
    CouponVerifyUtil &util = CouponVerifyUtil::instance();
    if (shop.isAdvancePayShop() || shop.isMixedPayShopFast()) {
        co_await util.verifyCouponFirst(QString(), QStringLiteral("1"), std::move(goods), std::move(prepared),
                                        std::move(payType), std::move(source), QString());
        co_return;
    }
    if (shop.isAfterPayShop() || shop.isMixedPayShopDinner()) {
        QString orderId;
        QString tableId;
        DineInOrderingPort *trolley = CartPorts::openDineInOrdering();
        // Without an open dine-in port or a table, both ids stay empty and verification still goes
        // ahead.
        if (const std::shared_ptr<TableInfo> table = trolley ? trolley->table() : nullptr) {
            orderId = table->busiOrderId.value_or(QString());
            tableId = table->tableId.value_or(QString());
        }
        co_await util.verifyCouponFirst(orderId, QStringLiteral("2"), std::move(goods), std::move(prepared),
                                        std::move(payType), std::move(source), tableId, [](const QString &busiOrderId) {
                                            // The port is looked up again rather than captured,
                                            // since the callback runs during a later asynchronous
                                            // step and must cope with the ordering being gone.
                                            if (DineInOrderingPort *trolley = CartPorts::openDineInOrdering())
                                                trolley->setVoucherOrderId(busiOrderId);
                                        });
        co_return;
    }
    blindCouponLog(QStringLiteral("盲扫团购先核销验券：未知的店铺类型"));
}

void toast(const char *key) { AppToast::showToastCenter(Messages::text(QString::fromLatin1(key))); }

// The scanner types into whichever input field holds the focus; the code is not left there.
void clearFocusedField() { GlobalScanManager::instance().clearFocusedTextField(); }

} // namespace

namespace BlindScanHandler {

void handlePaymentCode(qint64 amount, const QString &code, std::function<void(const QString &, qint64)> pay)
{
    if (!pay)
        return;
    // Any mode other than "direct" asks for confirmation.
    if (BlindScanSettings::instance().paymentMode() == QLatin1String("direct")) {
        pay(code, amount);
        return;
    }
    // The task is not awaited, so this function returns while the dialog is still open; the
    // callback is moved in to stay alive until the answer.
    confirmThenPay(amount, code, std::move(pay));
}

// The fallback receives the code when the barcode has no SKU, when its goods are not cached, or
// when it matches several goods. A failed add ends in a toast instead.
QCoro::Task<> handleProductBarcode(QString code, std::function<void(const QString &)> fallback)
{
    const auto handBack = [&] {
        if (fallback)
            fallback(code);
    };
    CacheService &cache = CacheService::instance();
    const CacheService::SkuPtr sku = cache.getSkuByBarcode(code);
    if (!sku) {
        toast("goods_not_found_by_barcode");
        handBack();
        co_return;
    }
    const CacheService::SpuPtr goods = cache.getSpuInfo(sku->spuId);
    if (!goods) {
        LogWork::writeLog(QStringLiteral("盲扫商品条码: 商品不在缓存 spuId:") + sku->spuId.value_or(QString()),
                          LogErrorType::scanCode);
        toast("coupon_sku_no_tips");
        handBack();
        clearFocusedField();
        co_return;
    }
    // One barcode shared by several goods is ambiguous, so nothing is added here: two matching ids
    // hand the code back without a toast, while one id carries on to the add.
    if (const std::optional<QStringList> spuIds = cache.getSpuIdBySkuBarcode(code); spuIds && spuIds->size() >= 2) {
        handBack();
        co_return;
    }
    InitGoodsDetailOptions options;
    options.sku = *sku;
    options.skuBarcode = code;
    // A mixed shop sells fast food through the fast-food screen's cart, not the pay-first one.
    options.isFromQuickMeal = shopManager().isMixedPayShopFast();
    // A local copy keeps the goods alive across the wait below.
    const SpuList spu = *goods;
    const bool added = co_await InitGoodsDetail::initSpu2GoodsDetail(spu, std::move(options));
    clearFocusedField();
    if (!added)
        toast("goods_add_fail_tips");
}

// The first entry with an equal payment type wins. An exception while reading the list gives the
// same empty result as no match, so callers handle one case.
std::optional<PayTypeInfo> _getPayTypeInfoByPaymentType(const QString &paymentType)
{
    try {
        for (const PayTypeInfo &method : CouponTypeList::couponTypeListProvider().state())
            if (method.paymentType == paymentType)
                return method;
    } catch (...) {
    }
    return std::nullopt;
}

QString _getPlatformName(GroupBuyPlatform platform) { return Messages::text(groupBuyNameKey(platform)); }

// Does no verification of its own; the action receives the pay method and the raw code.
QCoro::Task<> handleGroupAfterVerify(QString code, VoucherAction action, GroupBuyPlatform platform)
{
    const std::optional<PayTypeInfo> payType = co_await blindBoundVoucherMethod(platform);
    if (!payType)
        co_return;
    if (action)
        action(*payType, code);
}

QCoro::Task<> handleGroupFirstVerify(QString code, GroupBuyPlatform platform)
{
    const std::optional<PayTypeInfo> payType = co_await blindBoundVoucherMethod(platform);
    if (!payType)
        co_return;
    const QString source = groupBuyBindingCode(platform);
    CouponVerifyUtil &util = CouponVerifyUtil::instance();
    std::optional<NetResult<AfterCouponPrepareEntity>> prepared =
        co_await util.prepareCouponFirst(code, QStringLiteral("盲扫团购先核销"), source);
    // The result has three layers: an empty optional stops silently, an error shows its message,
    // and a success may still hold no value, which is checked further down.
    if (!prepared)
        co_return;
    if (!*prepared) {
        const QString message = prepared->error().retMsg;
        blindCouponLog(QStringLiteral("盲扫团购先核销验券异常: ") + message);
        co_await DialogUtils::showScanCodeFailDialog(message);
        co_return;
    }
    if (!(*prepared)->has_value()) {
        co_await DialogUtils::showIKnowAlertDialog(Messages::text(QStringLiteral("coupon_verify_prepare_fail")),
                                                   [](const DialogHandle &dialog) { dialog.close(); },
                                                   Messages::text(QStringLiteral("dialog_iKnow")));
        // The voucher code is masked before it reaches the log.
        blindCouponLog(QStringLiteral("盲扫团购先核销验券准备：返回值为空 barcode: ") + CouponVerifyUtil::maskCode(code)
                  + QStringLiteral(" source: ") + source);
        co_return;
    }
    AfterCouponPrepareEntity voucher = (*prepared)->value();
    const std::optional<CouponGoodsInfo> goods = co_await util.verifyCouponGoods(voucher, *payType);
    // A missing selection and a count of 0 both end here with just a log line; a count of 1
    // proceeds.
    if (!goods || goods->couponNum < 1) {
        blindCouponLog(QStringLiteral("盲扫团购先核销,核销商品数量小于等于0"));
        co_return;
    }
    // The voucher is moved because this is its last use.
    co_await blindStartVerifyCouponFirst(*goods, std::move(voucher), *payType, source);
}

} // namespace BlindScanHandler

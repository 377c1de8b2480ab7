#include "module/scanner/blind_scan_handler.h"

#include "global/currency_symbol.h"
#include "intl/messages.h"
#include "module/config/init_goods_detail.h"
#include "module/scanner/global_scan_manager.h"
#include "net/local/local_repository.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

namespace {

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
    if (answer && answer->toBool())
        pay(code, amount);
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
    if (LocalRepository::instance().readBlindScanPaymentMode() == QLatin1String("direct")) {
        pay(code, amount);
        return;
    }
    confirmThenPay(amount, code, std::move(pay));
}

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
    if (const std::optional<QStringList> spuIds = cache.getSpuIdBySkuBarcode(code); spuIds && spuIds->size() >= 2) {
        handBack();
        co_return;
    }
    InitGoodsDetailOptions options;
    options.sku = *sku;
    options.skuBarcode = code;
    const SpuList spu = *goods;
    const bool added = co_await InitGoodsDetail::initSpu2GoodsDetail(spu, std::move(options));
    clearFocusedField();
    if (!added)
        toast("goods_add_fail_tips");
}

} // namespace BlindScanHandler

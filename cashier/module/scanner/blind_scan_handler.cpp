#include "module/scanner/blind_scan_handler.h"

#include "intl/messages.h"
#include "module/config/init_goods_detail.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "utils/app_toast.h"

namespace {
void toast(const char *key) { AppToast::showToastCenter(Messages::text(QString::fromLatin1(key))); }

// The scanner types into whichever input field holds the focus; the code is not left there.
void clearFocusedField() { GlobalScanManager::instance().clearFocusedTextField(); }
} // namespace

namespace BlindScanHandler {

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

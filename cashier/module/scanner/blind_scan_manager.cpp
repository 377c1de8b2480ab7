#include "module/scanner/blind_scan_manager.h"

#include "module/scanner/cooking_finished_util.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/marketing_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"
#include "module/scanner/scan_event_bus.h"
#include "pub/entity/coupon/vouches_verify_merch_status_list.h"

namespace {
void blindScanLog(const QString &text) { LogWork::writeLog(text, LogErrorType::scanCode); }

bool blindOnPaymentPage(const std::optional<BlindScanContext> &context)
{
    if (!context)
        return false;
    static const QStringList pages{QStringLiteral("QuickMealMain"), QStringLiteral("AccountCashier"),
                                   QStringLiteral("AfterAccountCashier")};
    return pages.contains(context->pageName);
}

BlindScanResult blindConsumed(BlindScanType type)
{
    BlindScanResult result;
    result.type = type;
    result.handled = true;
    return result;
}

BlindScanResult blindHandedBack(BlindScanType type, const QString &code)
{
    BlindScanResult result;
    result.type = type;
    result.handled = false;
    result.code = code;
    return result;
}

QString blindYesNo(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QCoro::Task<> blindPutBool(const char *key, bool on) { co_await SpManager::putBool(QString::fromLatin1(key), on); }
} // namespace

// --- settings ------------------------------------------------------------------------------------

BlindScanSettings &BlindScanSettings::instance()
{
    static BlindScanSettings *settings = new BlindScanSettings();
    return *settings;
}

bool BlindScanSettings::isBlindScanEnabled() const { return LocalRepository::instance().readBlindScanEnabled(); }
bool BlindScanSettings::isTakeoutReportEnabled() const { return LocalRepository::instance().readBlindScanTakeoutReport(); }
bool BlindScanSettings::isProductBarcodeEnabled() const { return LocalRepository::instance().readBlindScanProductBarcode(); }
bool BlindScanSettings::isPaymentEnabled() const { return LocalRepository::instance().readBlindScanPayment(); }
bool BlindScanSettings::isMemberLoginEnabled() const { return LocalRepository::instance().readBlindScanMemberLogin(); }
bool BlindScanSettings::isGroupVerifyEnabled() const { return LocalRepository::instance().readBlindScanGroupVerify(); }

QString BlindScanSettings::paymentMode() const
{
    const QString mode = LocalRepository::instance().readBlindScanPaymentMode();
    return mode.isEmpty() ? QStringLiteral("confirm") : mode;
}

QCoro::Task<> BlindScanSettings::setBlindScanEnabled(bool on) { co_await blindPutBool(SpKeys::blindScanEnabled, on); }
QCoro::Task<> BlindScanSettings::setTakeoutReportEnabled(bool on) { co_await blindPutBool(SpKeys::blindScanTakeoutReport, on); }
QCoro::Task<> BlindScanSettings::setProductBarcodeEnabled(bool on) { co_await blindPutBool(SpKeys::blindScanProductBarcode, on); }
QCoro::Task<> BlindScanSettings::setPaymentEnabled(bool on) { co_await blindPutBool(SpKeys::blindScanPayment, on); }
QCoro::Task<> BlindScanSettings::setMemberLoginEnabled(bool on) { co_await blindPutBool(SpKeys::blindScanMemberLogin, on); }
QCoro::Task<> BlindScanSettings::setGroupVerifyEnabled(bool on) { co_await blindPutBool(SpKeys::blindScanGroupVerify, on); }

QCoro::Task<> BlindScanSettings::setPaymentMode(QString mode)
{
    co_await SpManager::putString(QString::fromLatin1(SpKeys::blindScanPaymentMode), std::move(mode));
}

// --- routing -------------------------------------------------------------------------------------

BlindScanManager &BlindScanManager::instance()
{
    static BlindScanManager *manager = new BlindScanManager();
    return *manager;
}

BlindScanResult BlindScanManager::handleBlindScan(const QString &code, const std::optional<BlindScanContext> &context)
{
    BlindScanSettings &s = settings();
    if (!s.isBlindScanEnabled())
        return BlindScanResult{};
    const BlindScanType type = BlindScanRecognizer::recognize(code);
    switch (type) {
    case BlindScanType::none:
        return BlindScanResult{};
    case BlindScanType::takeoutReport: {
        BlindScanResult result = blindConsumed(type);
        if (!s.isTakeoutReportEnabled())
            return result;
        cookingFinishedUtil().cookingFinishedBarCode(code);
        result.code = code;
        return result;
    }
    case BlindScanType::paymentCode: {
        if (!s.isPaymentEnabled() || !blindOnPaymentPage(context))
            return blindConsumed(type);
        BlindScanResult result = blindHandedBack(type, code);
        result.paymentCode = code;
        return result;
    }
    case BlindScanType::memberLogin: {
        if (!s.isMemberLoginEnabled() || !blindOnPaymentPage(context))
            return blindConsumed(type);
        BlindScanResult result = blindHandedBack(type, code);
        result.memberCode = code;
        return result;
    }
    case BlindScanType::productBarcode: {
        if (!s.isProductBarcodeEnabled() || !context || !context->isOrderPage())
            return blindConsumed(type);
        BlindScanResult result = blindHandedBack(type, code);
        result.productBarcode = code;
        return result;
    }
    case BlindScanType::groupDouyin:
    case BlindScanType::groupTaobao:
    case BlindScanType::groupKuaishou:
    case BlindScanType::groupMeituan:
        return _handleGroup(type, code, context);
    }
    return BlindScanResult{};
}

BlindScanResult BlindScanManager::_handleGroup(BlindScanType type, const QString &code,
                                               const std::optional<BlindScanContext> &context)
{
    if (!settings().isGroupVerifyEnabled()) {
        blindScanLog(QStringLiteral("盲扫团购核销拦截: 团购核销开关未开启"));
        return blindConsumed(type);
    }
    static const QStringList pages{QStringLiteral("AccountCashier"), QStringLiteral("QuickMealMain"),
                                   QStringLiteral("AfterOrderMeal"), QStringLiteral("AfterAccountCashier")};
    if (!context || !pages.contains(context->pageName)) {
        blindScanLog(QStringLiteral("盲扫团购核销拦截: 上下文为空或页面不支持, context=")
                + (context ? context->toString() : QStringLiteral("null")));
        return blindConsumed(type);
    }
    if (context->isOrderPage()) {
        const std::optional<ShopBusiConfigDto> &config = UserInfoManager::instance().shopBusiConfigDto();
        const QString flag = config && config->consumeCouponBeforeOrderFlag ? *config->consumeCouponBeforeOrderFlag
                                                                            : QStringLiteral("null");
        if (flag != Flag::yes) {
            blindScanLog(QStringLiteral("盲扫团购核销拦截: 点单页且未开启先核销, pageType=") + context->pageName
                    + QStringLiteral(", isDishes=") + blindYesNo(context->orderPage)
                    + QStringLiteral(", consumeCouponBeforeOrderFlag=") + flag);
            return blindConsumed(type);
        }
    }
    // The voucher code is masked: logs keep its first and last four characters only.
    blindScanLog(QStringLiteral("盲扫团购核销放行: barcode=") + maskScanCode(code) + QStringLiteral(", pageType=")
            + context->pageName + QStringLiteral(", isDishes=") + blindYesNo(context->orderPage));
    BlindScanResult result = blindHandedBack(type, code);
    result.couponCode = code;
    if (const std::optional<GroupBuyPlatform> platform = groupBuyPlatformOf(type))
        result.platform = groupBuyPlatformName(*platform);
    return result;
}

QCoro::Task<bool> BlindScanManager::checkGroupBindStatus(GroupBuyPlatform platform)
{
    const QString wanted = groupBuyBindingCode(platform);
    const std::optional<LoginResponseEntity> &login = UserInfoManager::instance().loginResponse();
    const QString shopId = login ? login->shopId.value_or(QString()) : QString();
    QStringList types{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6")};
    const std::optional<VouchesVerifyMerchStatusList> reply =
        co_await MarketingApi::instance().queryGroupPurchaseStatus(std::move(types), shopId);
    if (!reply || !reply->rows)
        co_return false;
    for (const VouchesVerifyMerchStatusSingleModel &row : *reply->rows)
        if (row.groupPurchaseType == wanted)
            co_return row.isBound();
    co_return false;
}

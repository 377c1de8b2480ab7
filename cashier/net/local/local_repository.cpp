#include "net/local/local_repository.h"

LocalRepository *LocalRepository::_ins = nullptr;

LocalRepository &LocalRepository::instance()
{
    if (!_ins)
        _ins = new LocalRepository();
    return *_ins;
}

LocalRepository &localRepository() { return LocalRepository::instance(); }

namespace {
QString text(const char *key, const QString &def = QString()) { return SpManager::getString(QString::fromLatin1(key), def); }
bool flag(const char *key, bool def) { return SpManager::getBool(QString::fromLatin1(key), def).value_or(def); }
qint64 number(const char *key, qint64 def) { return SpManager::getInt(QString::fromLatin1(key), def); }
QCoro::Task<> saveText(const char *key, QString value)
{
    co_await SpManager::putString(QString::fromLatin1(key), std::move(value));
}
} // namespace

QString LocalRepository::readShopId() const { return text(SpKeys::shopId); }
QCoro::Task<> LocalRepository::saveShopId(QString shopId) { co_await saveText(SpKeys::shopId, std::move(shopId)); }
QString LocalRepository::readShopName() const { return text(SpKeys::shopName); }
QCoro::Task<> LocalRepository::saveShopName(QString shopName) { co_await saveText(SpKeys::shopName, std::move(shopName)); }
QString LocalRepository::readShopType() const { return text(SpKeys::shopType); }
QCoro::Task<> LocalRepository::saveShopType(QString shopType) { co_await saveText(SpKeys::shopType, std::move(shopType)); }
QString LocalRepository::readClearTableType() const { return text(SpKeys::clearTableType); }
QCoro::Task<> LocalRepository::saveClearTableType(QString clearTableType)
{
    co_await saveText(SpKeys::clearTableType, std::move(clearTableType));
}
QString LocalRepository::getCashierId() const { return text(SpKeys::cashierId); }
QCoro::Task<> LocalRepository::saveCashierId(std::optional<QString> cashierId)
{
    co_await saveText(SpKeys::cashierId, cashierId.value_or(QString()));
}
QString LocalRepository::getDeviceId() const { return text(SpKeys::deviceId); }
bool LocalRepository::readFirstLogin() const { return flag(SpKeys::firstLogin, true); }
QCoro::Task<> LocalRepository::saveFirstLogin(bool firstLogin)
{
    co_await SpManager::putBool(QString::fromLatin1(SpKeys::firstLogin), firstLogin);
}
std::optional<bool> LocalRepository::readPlateNo() const
{
    return SpManager::getBool(QString::fromLatin1(SpKeys::plateNo), std::nullopt);
}
QCoro::Task<> LocalRepository::savePlateNo() { co_await SpManager::putBool(QString::fromLatin1(SpKeys::plateNo), true); }
QString LocalRepository::readUpdateTime() const { return text(SpKeys::updateTime); }
QCoro::Task<> LocalRepository::saveUpdateTime(QString day) { co_await saveText(SpKeys::updateTime, std::move(day)); }

QString LocalRepository::readAutoPay() const { return text(SpKeys::spAutoPayType, QStringLiteral("1")); }
QString LocalRepository::readSubScreenType() const { return text(SpKeys::subScreen, QStringLiteral("0")); }
QString LocalRepository::readFrontCamera() const { return text(SpKeys::frontCamera); }
bool LocalRepository::readProductCardShow() const { return flag(SpKeys::productCardShow, false); }
qint64 LocalRepository::readProductCardLine() const { return number(SpKeys::productCardLine, 4); }
qint64 LocalRepository::readManuLabelLine() const { return number(SpKeys::manuLabelLine, 1); }
QString LocalRepository::readOrderShowType() const { return text(SpKeys::orderShowType); }
bool LocalRepository::readTableRemainPaymentSwitch() const { return flag(SpKeys::tableRemainAmountSwitch, false); }
bool LocalRepository::readRefundPrintOrderTicketFlag() const { return flag(SpKeys::spRefundPrintOrder, false); }
QString LocalRepository::readRefundPrintGoodsTicketFlag() const { return text(SpKeys::spRefundPrintGoods); }
QCoro::Task<> LocalRepository::saveRefundPrintGoodsTicketFlag(bool print)
{
    // No ?: inside the co_await: GCC 12 may destroy its temporary twice.
    const QString value = print ? QStringLiteral("1") : QStringLiteral("0");
    co_await saveText(SpKeys::spRefundPrintGoods, value);
}
bool LocalRepository::readMobileScanOrientation() const { return flag(SpKeys::mobileScanOrientation, true); }
bool LocalRepository::readUserAgreeInstall() const { return flag(SpKeys::userAgreeInstall, false); }

QString LocalRepository::readCountryCode() const { return text(SpKeys::countryCode); }
QCoro::Task<> LocalRepository::saveCountryCode(QString code) { co_await saveText(SpKeys::countryCode, std::move(code)); }
QString LocalRepository::readLanguageCode() const { return text(SpKeys::languageCode); }
QCoro::Task<> LocalRepository::saveLanguageCode(QString code) { co_await saveText(SpKeys::languageCode, std::move(code)); }
bool LocalRepository::readUseHTTPDNSFlag() const { return flag(SpKeys::spUseHttpdns, false); }
bool LocalRepository::readUseCertification() const { return flag(SpKeys::spBadCertification, true); }
qint64 LocalRepository::readLastBuild() const { return number(SpKeys::cacheKeyLastBuild, -1); }
QString LocalRepository::staffMenuKey(const QString &shopId, const QString &userId)
{
    return shopId + QLatin1Char('_') + userId;
}

bool LocalRepository::readElectronicScaleSwitch() const { return flag(SpKeys::electronicScaleSwitch, false); }
bool LocalRepository::readElectronicScaleContinuousWeighSwitch() const
{
    return flag(SpKeys::electronicScaleContinuousWeighSwitch, false);
}
QString LocalRepository::readElectronicType() const { return text(SpKeys::spElectronicType, QStringLiteral("daHua")); }
bool LocalRepository::readDigitalDisplaySwitch() const { return flag(SpKeys::digitalDisplaySwitch, false); }
bool LocalRepository::readCashierPaymentVoicePlaySwitch() const { return flag(SpKeys::cashierPaymentVoicePlaySwitch, true); }
bool LocalRepository::readOrderSourceVoicePlaySwitch() const { return flag(SpKeys::orderSourceVoicePlaySwitch, true); }
bool LocalRepository::readPaymentCodeVoicePlaySwitch() const { return flag(SpKeys::paymentCodeVoicePlaySwitch, false); }
bool LocalRepository::readWin7VoicePlaySwitch() const { return flag(SpKeys::win7VoicePlaySwitch, false); }

bool LocalRepository::readBlindScanEnabled() const { return flag(SpKeys::blindScanEnabled, true); }
bool LocalRepository::readBlindScanTakeoutReport() const { return flag(SpKeys::blindScanTakeoutReport, true); }
bool LocalRepository::readBlindScanPayment() const { return flag(SpKeys::blindScanPayment, false); }
QString LocalRepository::readBlindScanPaymentMode() const { return text(SpKeys::blindScanPaymentMode); }
bool LocalRepository::readBlindScanMemberLogin() const { return flag(SpKeys::blindScanMemberLogin, false); }
bool LocalRepository::readBlindScanGroupVerify() const { return flag(SpKeys::blindScanGroupVerify, false); }
bool LocalRepository::readBlindScanProductBarcode() const { return flag(SpKeys::blindScanProductBarcode, true); }

std::optional<std::vector<SpManager::Json>> LocalRepository::readQuickPaymentListJson() const
{
    return SpManager::getObjectList(QString::fromLatin1(SpKeys::quickPaymentList));
}

const std::vector<const char *> &LocalRepository::shopDataKeys()
{
    static const std::vector<const char *> keys{
        SpKeys::rememberPsw,          SpKeys::firstLogin,           SpKeys::shopId,
        SpKeys::shopName,             SpKeys::userList,             SpKeys::shopPaymentList,
        SpKeys::shopType,             SpKeys::cashierId,            SpKeys::updateTime,
        SpKeys::electronicDevice,     SpKeys::deviceId,             SpKeys::plateNo,
        SpKeys::quickPaymentList,     SpKeys::blindScanEnabled,     SpKeys::blindScanTakeoutReport,
        SpKeys::blindScanPayment,     SpKeys::blindScanPaymentMode, SpKeys::blindScanMemberLogin,
        SpKeys::blindScanGroupVerify, SpKeys::blindScanProductBarcode,
    };
    return keys;
}

QCoro::Task<> LocalRepository::cleanShopData()
{
    for (const char *key : shopDataKeys())
        co_await SpManager::remove(QString::fromLatin1(key));
}

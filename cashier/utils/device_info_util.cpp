/*
 * Holds the device identity as one process-wide object. init lets BrenwickPlugin collect it and
 * copies the results into public fields, which the log header and getDeviceId then read. The shop
 * id comes from the caller or, when that is empty, from a provider function installed from
 * outside. The first call to instance also registers the object that feeds the log header.
 */
#include "utils/device_info_util.h"

#include "packages/device_identity/brenwick_plugin.h"
#include "pub/log/log_config.h"
#include "pub/log/log_work.h"

#include <exception>

namespace {

// A function-local static exists from its first use, so the provider can be installed during
// static initialisation too. It stays empty until then, and loggedInShopId answers with an empty
// text.
std::function<QString()> &shopIdProvider()
{
    static std::function<QString()> provider;
    return provider;
}

void logSn(const QString &text) { LogWork::writeLog(text, LogErrorType::sn); }

// The log header's system version, platform and device description come from the process-wide
// identity.
class DeviceInfoLogProvider final : public LogDeviceInfoProvider {
public:
    QString osVersion() const override { return DeviceInfoUtil::instance().osVersion; }
    QString platform() const override { return DeviceInfoUtil::instance().appOs; }
    QString deviceInfo() const override { return DeviceInfoUtil::instance().deviceDetail; }
};

} // namespace

DeviceInfoUtil &DeviceInfoUtil::instance()
{
    static DeviceInfoUtil util;
    static DeviceInfoLogProvider provider;
    // The static flag makes the registration run once, on the first call; the comma expression
    // only gives it a value. The provider is static because the log configuration receives its
    // address.
    static const bool installed = (LogConfig::setDeviceInfoProvider(&provider), true);
    Q_UNUSED(installed);
    return util;
}

void DeviceInfoUtil::setLoggedInShopIdProvider(std::function<QString()> provider)
{
    shopIdProvider() = std::move(provider);
}

QString DeviceInfoUtil::loggedInShopId()
{
    const auto &provider = shopIdProvider();
    return provider ? provider() : QString();
}

QCoro::Task<bool> DeviceInfoUtil::init(QString shopId)
{
    try {
        const QString collectShopId = shopId.isEmpty() ? loggedInShopId() : shopId;
        const bool ok = co_await BrenwickPlugin::init(
            [](const QString &message) { logSn(QStringLiteral("设备信息初始化: ") + message); }, collectShopId);
        // The fields change only on success. After a failed collection they keep what they had,
        // which at first start is "unKnow" or empty.
        if (ok) {
            deviceDetail = BrenwickPlugin::deviceDetail();
            osVersion = BrenwickPlugin::osVersion();
            appOs = BrenwickPlugin::appOs();
            deviceType = BrenwickPlugin::deviceType();
            branSn = BrenwickPlugin::branSn();
            deviceId = BrenwickPlugin::getDeviceId(shopId);
            logSn(QStringLiteral("设备信息初始化成功:deviceDetail: ") + deviceDetail + QStringLiteral(", osVersion: ")
                  + osVersion + QStringLiteral(", appOs: ") + appOs + QStringLiteral(", deviceType: ") + deviceType
                  + QStringLiteral(", branSn: ") + branSn + QStringLiteral(", deviceId: ") + deviceId);
        }
        co_return ok;
    } catch (const std::exception &e) {
        logSn(QStringLiteral("设备信息初始化失败：") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

QString DeviceInfoUtil::getDeviceId(const std::optional<QString> &shopId)
{
    const QString shop = shopId && !shopId->isEmpty() ? *shopId : loggedInShopId();
    // Asks the plugin again when no id is held or the held one lacks the shop id. Every text
    // contains the empty text, so with no shop known a held id is kept.
    if (deviceId.isEmpty() || !deviceId.contains(shop)) {
        const QString answer = BrenwickPlugin::getDeviceId(shop);
        // An empty answer does not overwrite an id already held.
        if (!answer.isEmpty())
            deviceId = answer;
    }
    logSn(QStringLiteral("获取设备id：") + deviceId);
    return deviceId;
}

bool DeviceInfoUtil::isWin7OrWin8OrUnKnowPC()
{
    // The answer is computed once from osVersion as it stands at that moment, so the first call
    // belongs after init: before it, "unKnow" would fix the answer at true.
    if (!_isWin7OrWin8OrUnKnowPC) {
        if (osVersion == QStringLiteral("unKnow")) {
            _isWin7OrWin8OrUnKnowPC = true;
        } else {
            QString compact = osVersion;
            compact.remove(u' ');
            // "Windows7" has 8 characters, so a shorter text is too short to name a version and
            // counts as unknown. "Windows 7 Pro" becomes "Windows7Pro" and gives true; "Windows
            // 10" becomes "Windows10" and gives false.
            _isWin7OrWin8OrUnKnowPC = compact.size() < 8 || compact.contains(QStringLiteral("Windows7"))
                || compact.contains(QStringLiteral("Windows8"));
        }
    }
    return *_isWin7OrWin8OrUnKnowPC;
}

SeamEntries DeviceInfoUtil::seamEntries()
{
    // The conversion to bool tells whether a provider is installed; it does not call it.
    return {{QStringLiteral("DeviceInfoUtil.loggedInShopIdProvider"), bool(shopIdProvider())}};
}

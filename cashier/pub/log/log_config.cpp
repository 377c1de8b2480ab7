/*
 * Produces the text around log messages: a time prefix for each entry and a header describing
 * device, app and network. The device and network parts come from two replaceable providers, read
 * anew for each header, so a provider installed later shows up in the next one. The device id
 * comes from the local repository and is kept once the settings store has finished opening.
 */
#include "pub/log/log_config.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "utils/app_clock.h"
#include "utils/package_info_utils.h"

namespace {
const LogDeviceInfoProvider defaultDeviceInfo;
const LogNetworkStateProvider defaultNetworkState;
// Never null: the setters swap nullptr for the default, so readers call through without a check.
// An installed provider must outlive its use here or be reset first.
const LogDeviceInfoProvider *deviceInfoProvider = &defaultDeviceInfo;
const LogNetworkStateProvider *installedNetworkState = &defaultNetworkState;
} // namespace

LogConfig *LogConfig::_ins = nullptr;

LogConfig &LogConfig::_internal()
{
    if (!_ins)
        _ins = new LogConfig();
    return *_ins;
}

LogConfig::LogConfig()
{
    // A first attempt only; if the store is not open yet, the next deviceId() call reads again.
    deviceId();
}

void LogConfig::setDeviceInfoProvider(const LogDeviceInfoProvider *provider)
{
    deviceInfoProvider = provider ? provider : &defaultDeviceInfo;
}

void LogConfig::setNetworkStateProvider(const LogNetworkStateProvider *provider)
{
    installedNetworkState = provider ? provider : &defaultNetworkState;
}

const LogNetworkStateProvider &LogConfig::networkStateProvider() { return *installedNetworkState; }

QString LogConfig::_osVersion() const { return deviceInfoProvider->osVersion(); }
QString LogConfig::_platform() const { return deviceInfoProvider->platform(); }
QString LogConfig::_deviceInfo() const { return deviceInfoProvider->deviceInfo(); }

QString LogConfig::deviceId()
{
    // Read once per process. The first log lines are written while the settings store is still
    // being opened; the id is taken from the first use after the store has opened, so that those
    // early lines do not freeze an empty id into every header of the run.
    if (!_deviceIdRead) {
        _deviceId = localRepository().getDeviceId();
        // While the store is still opening the flag stays false and each call rereads the id. Once
        // it is open, or opening has ended without success, the value just read is final, even if
        // empty.
        _deviceIdRead = SpManager::isOpen() || SpManager::openingDone();
    }
    return _deviceId;
}

QString LogConfig::flattenedLog(const QString &message) const
{
    // The line break comes first, so each entry starts its own line whatever was written before:
    // "paid" at five past two gives a new line with "14:05:00 paid".
    return QLatin1Char('\n') + AppClock::now().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(' ') + message;
}

QString LogConfig::getBaseInfo()
{
    // The network text is refreshed only here. networkState() therefore returns the state as of
    // the latest header, and an empty string before the first.
    _netState = QStringLiteral("网络状态:") + installedNetworkState->networkKind() + QStringLiteral(" 是否连接:")
        + (installedNetworkState->isConnected() ? QStringLiteral("true") : QStringLiteral("false"));
    const QString id = deviceId();
    QString header;
    header.reserve(256);
    header += QStringLiteral("╔ ") + headerMarker + QStringLiteral(" time:")
        + AppClock::now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral(" ║ ") + _netState;
    header += QStringLiteral(" \n║ deviceSn(deviceId):") + id;
    header += QStringLiteral(" \n║ appName:") + PackageInfoUtils::appName + QStringLiteral("║ buildNumber:")
        + PackageInfoUtils::buildNumber + QStringLiteral("║ version:") + PackageInfoUtils::version;
    header += QStringLiteral(" \n║ deviceInfo:") + _deviceInfo();
    header += QStringLiteral(" \n║ platform:") + _platform();
    // The closing line break ends the sixth line, so text appended next does not run into the
    // system version.
    header += QStringLiteral("\n║ osVersion：") + _osVersion() + QLatin1Char('\n');
    return header;
}

SeamEntries LogConfig::seamEntries()
{
    // An entry counts as set when its pointer differs from the built-in default, so restoring with
    // nullptr reports false again.
    return {{QStringLiteral("LogConfig.deviceInfoProvider"), deviceInfoProvider != &defaultDeviceInfo},
            {QStringLiteral("LogConfig.networkStateProvider"), installedNetworkState != &defaultNetworkState}};
}

#include "packages/device_identity/device_info_method_channel.h"

#include "packages/device_identity/device_identity_environment.h"
#include "packages/device_identity/identity_files.h"
#include "utils/app_clock.h"
#include "utils/crypt_utils.h"

#include <QUuid>

namespace {

const QString kBrandSnKey = QStringLiteral("brandSn");
const QString kDeviceIdKey = QStringLiteral("deviceId");
const QString kDevicesInfoKey = QStringLiteral("devicesInfo");
const QString kUnknown = QStringLiteral("unKnow");

} // namespace

DeviceInfoMethodChannel &DeviceInfoMethodChannel::instance()
{
    static DeviceInfoMethodChannel channel;
    return channel;
}

DeviceIdentityEnvironment &DeviceInfoMethodChannel::env() const { return DeviceIdentityEnvironment::current(); }

void DeviceInfoMethodChannel::_log(const QString &message) const
{
    if (_logCallback)
        _logCallback(message);
}

QString DeviceInfoMethodChannel::roamingFile(const char *name) const
{
    return IdentityFiles::filePath(_roamingFolder, QString::fromLatin1(name));
}

QString DeviceInfoMethodChannel::legacyFile(const char *name) const
{
    return IdentityFiles::filePath(_legacyFolder, QString::fromLatin1(name));
}

quint32 DeviceInfoMethodChannel::_hash30(const QString &text)
{
    quint32 h = 0;
    for (const QChar unit : text) {
        h += unit.unicode();
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    h &= 0x3FFFFFFFu;
    return h == 0 ? 1 : h;
}

QString DeviceInfoMethodChannel::_generateSn(const QString &text)
{
    return CryptUtils::md5Hex((text + QString::number(_hash30(text))).toUtf8());
}

QString DeviceInfoMethodChannel::_generateDeviceId(const QString &shopId) const
{
    return QStringLiteral("Windows_") + shopId + u'_' + _generateSn(deviceDetail);
}

QCoro::Task<bool> DeviceInfoMethodChannel::init(LogCallback log, QString shopId)
{
    _logCallback = std::move(log);
    _roamingFolder = co_await env().roamingFolder();
    _legacyFolder = env().legacyFolder();
    co_await env().openPreferences();
    auto stored = _localExistDeviceInfo();
    co_return co_await _initWindows(std::move(stored), std::move(shopId));
}

std::optional<DevicesModel> DeviceInfoMethodChannel::_localExistDeviceInfo()
{
    const auto text = env().preference(kDevicesInfoKey);
    if (!text || text->isEmpty())
        return std::nullopt;
    auto model = DevicesModel::fromJsonText(*text);
    if (!model) {
        _log(QStringLiteral("本地保存的设备信息解析失败：") + model.error());
        return std::nullopt;
    }
    return *model;
}

QCoro::Task<bool> DeviceInfoMethodChannel::_initWindows(std::optional<DevicesModel> stored, QString shopId)
{
    branSn = _getWindowsBrandSn();
    if (branSn.isEmpty())
        branSn = env().preference(kBrandSnKey).value_or(QString());
    const QString fileDetail = _readDeviceDetailFile();
    if (stored) {
        osVersion = stored->osVersion.value_or(QString());
        appOs = stored->appOs.value_or(QString());
        deviceType = stored->deviceType.value_or(QString());
    }
    const auto resolution =
        resolveDeviceDetail(branSn, fileDetail, stored ? stored->devicesInfo : std::optional<QString>());

    if (resolution.source == DeviceDetailSource::collect) {
        const bool ok = _fetchDeviceInfo();
        if (!deviceDetail.isEmpty())
            _freezeDeviceDetailFile(deviceDetail);
        if (ok && !branSn.isEmpty()) {
            deviceId = _generateDeviceId(shopId);
            env().setPreference(kDeviceIdKey, deviceId);
        }
        co_return ok;
    }

    deviceDetail = resolution.detail;
    if (!stored) {
        _refreshWindowsMeta();
        if (!branSn.isEmpty())
            env().setPreference(kBrandSnKey, branSn);
    }
    if (resolution.shouldFreezeFile)
        _freezeDeviceDetailFile(deviceDetail);
    if (resolution.shouldSaveModel)
        _saveModel();
    deviceId = _getDeviceSN();
    if (deviceId.isEmpty())
        deviceId = env().preference(kDeviceIdKey).value_or(QString());
    co_return true;
}

void DeviceInfoMethodChannel::_saveModel()
{
    const DevicesModel model{deviceDetail, osVersion, deviceType, appOs};
    env().setPreference(kDevicesInfoKey, model.toJsonText());
}

bool DeviceInfoMethodChannel::_fetchDeviceInfo()
{
    if (auto fetched = _fetchWindowsInfo(); !fetched) {
        _log(QStringLiteral("设备信息初始化失败：") + fetched.error());
        if (branSn.isEmpty())
            branSn = _getWindowsBrandSn();
    }
    _saveModel();
    if (!branSn.isEmpty())
        env().setPreference(kBrandSnKey, branSn);
    return true;
}

void DeviceInfoMethodChannel::_refreshWindowsMeta()
{
    const QString resolved = deviceDetail;
    const QString before[] = {osVersion, deviceType, appOs, branSn};
    if (auto fetched = _fetchWindowsInfo(); !fetched) {
        _log(QStringLiteral("Windows meta 刷新失败（降级为 unKnow）: ") + fetched.error());
        osVersion = before[0];
        deviceType = before[1];
        appOs = before[2];
        branSn = before[3];
    }
    deviceDetail = resolved;
}

std::expected<void, QString> DeviceInfoMethodChannel::_fetchWindowsInfo()
{
    const auto info = env().hardware().systemInfo();
    if (!info)
        return std::unexpected(info.error());
    osVersion = info->productName;
    deviceType = info->productId;
    appOs = appOsOf(*info);

    const QString installDate =
        info->installDate ? info->installDate->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QString();
    const QString sixLines = QStringList{
        QStringLiteral("Windows_numberOfCores:") + QString::number(info->numberOfCores),
        QStringLiteral("_systemMemoryInMegabytes:") + QString::number(info->systemMemoryInMegabytes),
        QStringLiteral("_installDate:") + installDate,
        QStringLiteral("_productId:") + info->productId,
        QStringLiteral("_productName:") + info->productName,
        QStringLiteral("_deviceId:") + info->machineId,
    }.join(u'\n');

    branSn = _getWindowsBrandSn();
    if (branSn.isEmpty()) {
        for (int attempt = 0; attempt < 3 && branSn.isEmpty(); ++attempt)
            branSn = _getAllPlatformSn();
        if (!branSn.isEmpty())
            _log(QStringLiteral("machineUniqueId 获取到设备序列号: ") + branSn);
        else
            _log(QStringLiteral("machineUniqueId 未获取到设备序列号"));
    }
    if (branSn.isEmpty())
        branSn = _generateSn(sixLines + u'\n' + QStringLiteral("branSn:"));
    deviceDetail = sixLines + u'\n' + QStringLiteral("branSn:") + branSn;
    return {};
}

QString DeviceInfoMethodChannel::appOsOf(const SystemInfo &info)
{
    return info.platformName + u'_' + info.productName + u'_' + info.majorVersion + u'_' + info.buildNumber;
}

QString DeviceInfoMethodChannel::_getAllPlatformSn() { return env().hardware().platformUniqueId(); }

QString DeviceInfoMethodChannel::_getWindowsBrandSn()
{
    const QString path = roamingFile(IdentityFiles::serialIdFile);
    QString value;
    if (const auto content = IdentityFiles::read(path); content && !content->isEmpty())
        return *content;
    else if (!content)
        _log(QStringLiteral("_getWindowsBrandSn: 3. getBrandSn error:") + content.error());

    value = _migrateFile(legacyFile(IdentityFiles::serialIdFile), path);
    if (!value.isEmpty())
        return value;

    value = _winUniqueIdentifier();
    if (value.isEmpty())
        value = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (auto written = IdentityFiles::write(path, value); !written)
        _log(QStringLiteral("_getWindowsBrandSn: 2. getBrandSn error:") + written.error());
    return value;
}

QString DeviceInfoMethodChannel::_winUniqueIdentifier()
{
    if (_hardwareIdentifier)
        return *_hardwareIdentifier;
    auto &hardware = env().hardware();
    QString input;
    for (const auto value : {HardwareValue::baseboardSerial, HardwareValue::systemUuid, HardwareValue::processorId,
                             HardwareValue::diskSerial, HardwareValue::osSerial})
        input += hardware.hardwareValue(value);
    // The time makes every computation differ; the value lives on through the serial file.
    input += AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    _hardwareIdentifier = CryptUtils::md5Hex(input.toUtf8());
    return *_hardwareIdentifier;
}

QString DeviceInfoMethodChannel::_readDeviceDetailFile()
{
    const auto content = IdentityFiles::read(roamingFile(IdentityFiles::deviceDetailFile));
    if (!content) {
        _log(QStringLiteral("_readDeviceDetailFile error: ") + content.error());
        return QString();
    }
    return *content;
}

void DeviceInfoMethodChannel::_freezeDeviceDetailFile(const QString &detail)
{
    if (detail.isEmpty())
        return;
    const QString path = roamingFile(IdentityFiles::deviceDetailFile);
    const auto existing = IdentityFiles::read(path);
    if (!existing) {
        _log(QStringLiteral("_freezeDeviceDetailFile 失败，本次降级为仅 SP: ") + existing.error());
        return;
    }
    if (!existing->isEmpty())
        return; // the first detail stays for good
    if (auto written = IdentityFiles::write(path, detail); !written) {
        _log(QStringLiteral("_freezeDeviceDetailFile 失败，本次降级为仅 SP: ") + written.error());
        return;
    }
    _log(QStringLiteral("deviceDetail 已冻结至 ") + path + QStringLiteral(" (len=") + QString::number(detail.size()) + u')');
}

QString DeviceInfoMethodChannel::_getDeviceSN()
{
    const QString path = roamingFile(IdentityFiles::deviceSnFile);
    const auto content = IdentityFiles::read(path);
    if (!content) {
        _log(QStringLiteral("_getDeviceSN: 2. getBrandSn error:") + content.error());
        return QString();
    }
    if (!content->isEmpty())
        return *content;
    return _migrateFile(legacyFile(IdentityFiles::deviceSnFile), path);
}

QString DeviceInfoMethodChannel::_migrateFile(const QString &oldPath, const QString &newPath)
{
    return IdentityFiles::migrate(oldPath, newPath);
}

QString DeviceInfoMethodChannel::getDeviceId(const QString &shopId)
{
    if (!deviceId.isEmpty() && deviceId.contains(shopId))
        return deviceId;
    const QString reason = deviceId.isEmpty()
        ? QStringLiteral("本地无缓存deviceId")
        : QStringLiteral("shopId不匹配(旧值不含 ") + shopId + u')';
    const QString old = deviceId;
    const QString fresh = _generateDeviceId(shopId);
    _log(QStringLiteral("deviceId 重新生成 | 原因: ") + reason + QStringLiteral(" | 旧值: ") + old
         + QStringLiteral(" | 新值: ") + fresh + QStringLiteral(" | detailHashSeed: ")
         + QString::number(_hash30(deviceDetail)));
    deviceId = fresh;
    env().setPreference(kDeviceIdKey, fresh);
    return fresh;
}

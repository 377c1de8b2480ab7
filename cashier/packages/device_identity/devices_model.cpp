#include "packages/device_identity/devices_model.h"
#include "utils/json_guard.h"

#include <QRegularExpression>

namespace {

void put(nlohmann::ordered_json &json, const char *key, const std::optional<QString> &value)
{
    if (value)
        json[key] = value->toStdString();
}

std::expected<std::optional<QString>, QString> read(const nlohmann::ordered_json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::optional<QString>();
    if (!it->is_string())
        return std::unexpected(QStringLiteral("%1 不是文本").arg(QString::fromLatin1(key)));
    return std::optional<QString>(QString::fromStdString(it->get<std::string>()));
}

} // namespace

nlohmann::ordered_json DevicesModel::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    put(json, "devicesInfo", devicesInfo);
    put(json, "osVersion", osVersion);
    put(json, "deviceType", deviceType);
    put(json, "appOs", appOs);
    return json;
}

QString DevicesModel::toJsonText() const { return QString::fromStdString(toJson().dump()); }

std::expected<DevicesModel, QString> DevicesModel::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        return std::unexpected(QStringLiteral("不是JSON对象"));
    DevicesModel model;
    for (auto [key, field] : {std::pair{"devicesInfo", &DevicesModel::devicesInfo},
                              std::pair{"osVersion", &DevicesModel::osVersion},
                              std::pair{"deviceType", &DevicesModel::deviceType}, std::pair{"appOs", &DevicesModel::appOs}}) {
        auto value = read(json, key);
        if (!value)
            return std::unexpected(value.error());
        model.*field = *value;
    }
    return model;
}

std::expected<DevicesModel, QString> DevicesModel::fromJsonText(const QString &text)
{
    try {
        return fromJson(JsonGuard::parse(text));
    } catch (const std::exception &e) {
        return std::unexpected(QString::fromUtf8(e.what()));
    }
}

QString DevicesModel::toString() const
{
    const auto show = [](const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); };
    return QStringLiteral("DevicesModel{devicesInfo: ") + show(devicesInfo) + QStringLiteral(", osVersion: ")
        + show(osVersion) + QStringLiteral(", deviceType: ") + show(deviceType) + QStringLiteral(", appOs: ")
        + show(appOs) + u'}';
}

DeviceDetailResolution resolveDeviceDetail(const QString &branSn, const QString &fileDetail,
                                           const std::optional<QString> &storedDetail)
{
    if (!fileDetail.trimmed().isEmpty()) {
        const QString detail = ensureBranSnInDeviceDetail(fileDetail, branSn);
        return {DeviceDetailSource::file, detail, false, detail != storedDetail.value_or(QString())};
    }
    if (!storedDetail)
        return {DeviceDetailSource::collect, QString(), false, false};
    if (storedDetail->isEmpty())
        return {DeviceDetailSource::sp, QString(), false, false};
    const QString detail = ensureBranSnInDeviceDetail(*storedDetail, branSn);
    return {DeviceDetailSource::sp, detail, true, detail != *storedDetail};
}

QString ensureBranSnInDeviceDetail(const QString &detail, const QString &branSn)
{
    if (branSn.isEmpty())
        return detail;
    static const QRegularExpression entry(QStringLiteral("branSn:[^\\n]*"));
    auto it = entry.globalMatch(detail);
    if (!it.hasNext())
        return detail + u'\n' + QStringLiteral("branSn:") + branSn;
    const auto first = it.next();
    if (!it.hasNext())
        return detail;
    // Keep the first entry; drop every later one with the line feed just before it.
    QString result = detail.left(first.capturedEnd());
    qsizetype pos = first.capturedEnd();
    while (it.hasNext()) {
        const auto m = it.next();
        qsizetype cut = m.capturedStart();
        if (cut > pos && detail[cut - 1] == u'\n')
            --cut;
        result += detail.mid(pos, cut - pos);
        pos = m.capturedEnd();
    }
    result += detail.mid(pos);
    return result;
}

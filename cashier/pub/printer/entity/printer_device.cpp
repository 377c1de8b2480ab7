#include "pub/printer/entity/printer_device.h"
#include "utils/json_guard.h"

#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

Json text(const QString &s)
{
    return s.toStdString();
}

// A JSON number truncated to an integer.
std::optional<qint64> number(const Json &j)
{
    if (j.is_number_integer())
        return j.get<qint64>();
    if (j.is_number_float()) {
        const double d = j.get<double>();
        if (std::isfinite(d))
            return qint64(std::trunc(d));
    }
    return std::nullopt;
}

std::optional<QString> string(const Json &j)
{
    if (!j.is_string())
        return std::nullopt;
    return QString::fromStdString(j.get<std::string>());
}

struct Reader {
    const Json &j;
    QString error;

    bool requiredNumber(const char *key, qint64 &out) { return read(key, out, true, "a number", number); }
    bool optionalNumber(const char *key, qint64 &out) { return read(key, out, false, "a number", number); }
    bool requiredText(const char *key, QString &out) { return read(key, out, true, "a text", string); }
    bool optionalText(const char *key, QString &out) { return read(key, out, false, "a text", string); }

private:
    // Reads `key` with `convert` (nullopt: a value of another kind). A missing or null key is left
    // as it is unless `required`; `kind` names the expected value in the error.
    template<typename T>
    bool read(const char *key, T &out, bool required, const char *kind, std::optional<T> (*convert)(const Json &))
    {
        const auto it = j.find(key);
        if (!required && (it == j.end() || it->is_null()))
            return true;
        const std::optional<T> value = it == j.end() ? std::nullopt : convert(*it);
        if (!value) {
            error = QStringLiteral("\"%1\" is %2%3")
                        .arg(QString::fromLatin1(key), required ? QStringLiteral("missing or not ") : QStringLiteral("not "),
                             QString::fromLatin1(kind));
            return false;
        }
        out = *value;
        return true;
    }
};

qint64 parseId(const std::optional<QString> &s)
{
    if (!s)
        return -1;
    bool ok = false;
    const qint64 v = s->trimmed().toLongLong(&ok, 10);
    return ok ? v : -1;
}

QString orEmpty(const std::optional<QString> &s)
{
    return s.value_or(QString());
}

QString orDefault(const std::optional<QString> &s, const QString &fallback)
{
    return s && !s->isEmpty() ? *s : fallback;
}

} // namespace

Json PrinterDevice::toJson() const
{
    Json j = Json::object();
    j["vendorId"] = vendorId;
    j["productId"] = productId;
    j["deviceIp"] = text(deviceIp);
    j["windowsPrintName"] = text(windowsPrintName);
    j["deviceSn"] = text(deviceSn);
    j["deviceId"] = text(deviceId);
    j["paperWidth"] = text(paperWidth);
    j["isZDInnerPrinter"] = isZDInnerPrinter;
    j["printType"] = text(printType);
    j["connectType"] = text(connectType);
    j["direction"] = text(direction);
    j["offsetX"] = offsetX;
    j["offsetY"] = offsetY;
    j["brandType"] = brandType ? text(*brandType) : Json(nullptr);
    j["multiColumn"] = text(multiColumn);
    j["contentType"] = text(contentType);
    return j;
}

std::expected<PrinterDevice, QString> PrinterDevice::fromJson(const Json &j)
{
    if (!j.is_object())
        return std::unexpected(QStringLiteral("printer record is not an object"));
    PrinterDevice d;
    Reader r{j, {}};
    if (!(r.requiredNumber("vendorId", d.vendorId) && r.requiredNumber("productId", d.productId)
          && r.requiredText("deviceIp", d.deviceIp) && r.requiredText("windowsPrintName", d.windowsPrintName)
          && r.optionalText("deviceSn", d.deviceSn) && r.requiredText("deviceId", d.deviceId)
          && r.optionalText("paperWidth", d.paperWidth)))
        return std::unexpected(r.error);
    if (const auto it = j.find("isZDInnerPrinter"); it != j.end() && !it->is_null()) {
        if (!it->is_boolean())
            return std::unexpected(QStringLiteral("\"isZDInnerPrinter\" is not a boolean"));
        d.isZDInnerPrinter = it->get<bool>();
    }
    if (!(r.requiredText("printType", d.printType) && r.requiredText("connectType", d.connectType)
          && r.optionalText("direction", d.direction) && r.optionalNumber("offsetX", d.offsetX)
          && r.optionalNumber("offsetY", d.offsetY)))
        return std::unexpected(r.error);
    if (const auto it = j.find("brandType"); it != j.end() && !it->is_null()) {
        if (!it->is_string())
            return std::unexpected(QStringLiteral("\"brandType\" is not a text"));
        d.brandType = QString::fromStdString(it->get<std::string>());
    }
    if (!(r.optionalText("multiColumn", d.multiColumn) && r.optionalText("contentType", d.contentType)))
        return std::unexpected(r.error);
    return d;
}

QString PrinterDevice::toString() const
{
    return QStringLiteral("PrinterDevice{vendorId: %1, productId: %2, deviceIp: %3, deviceSn: %4, "
                          "windowsPrintName: %5, printType: %6, direction: %7, multiColumn: %8, "
                          "contentType: %9, brandType: %10, offsetX: %11, offsetY: %12, connectType: %13}")
        .arg(vendorId)
        .arg(productId)
        .arg(deviceIp, deviceSn, windowsPrintName, printType, direction, multiColumn, contentType)
        .arg(brandType.value_or(QStringLiteral("null")))
        .arg(offsetX)
        .arg(offsetY)
        .arg(connectType);
}

PrinterDevice PrinterDevice::fromPrintInfo(const PrintInfo &info)
{
    PrinterDevice d;
    d.vendorId = parseId(info.vendorId);
    d.productId = parseId(info.productId);
    d.windowsPrintName = orEmpty(info.windowsPrintId);
    d.printType = orEmpty(info.printType);
    d.connectType = orEmpty(info.connectType);
    d.deviceIp = orEmpty(info.deviceIp);
    d.deviceId = orEmpty(info.deviceId);
    d.deviceSn = orEmpty(info.deviceSn);
    d.isZDInnerPrinter = false;
    d.direction = orEmpty(info.paperDirection);
    d.offsetX = info.horizontal.value_or(0);
    d.offsetY = info.vertical.value_or(0);
    d.brandType = info.brandType;
    d.paperWidth = orEmpty(info.paperWidth);
    d.multiColumn = orDefault(info.isMultiColumn, QStringLiteral("1"));
    d.contentType = orDefault(info.contentType, QStringLiteral("1"));
    return d;
}

PrinterDevice PrinterDevice::forNetDrawer(const PrintInfo &info)
{
    PrinterDevice d;
    d.vendorId = -1;
    d.productId = -1;
    d.windowsPrintName.clear();
    d.printType = orEmpty(info.printType);
    d.connectType = QStringLiteral("1");
    d.deviceIp = orEmpty(info.deviceIp);
    d.deviceId = orEmpty(info.deviceId);
    d.deviceSn = orEmpty(info.deviceSn);
    d.direction = orDefault(info.paperDirection, QStringLiteral("1"));
    d.offsetX = info.horizontal.value_or(0);
    d.offsetY = info.vertical.value_or(0);
    d.brandType = info.brandType;
    d.paperWidth = orDefault(info.paperWidth, QStringLiteral("0"));
    return d;
}

PrinterDevice PrinterDevice::forUsbDrawer(const PrintInfo &info)
{
    PrinterDevice d;
    d.vendorId = parseId(info.vendorId);
    d.productId = parseId(info.productId);
    d.windowsPrintName = orEmpty(info.windowsPrintId);
    d.printType = orEmpty(info.printType);
    d.connectType = QStringLiteral("2");
    d.deviceIp.clear();
    d.deviceId = orEmpty(info.deviceId);
    d.deviceSn = orEmpty(info.deviceSn);
    d.direction = orDefault(info.paperDirection, QStringLiteral("1"));
    d.offsetX = info.horizontal.value_or(0);
    d.offsetY = info.vertical.value_or(0);
    d.brandType = info.brandType;
    d.paperWidth = QStringLiteral("0");
    return d;
}

QString printerDeviceToJson(const PrinterDevice &device)
{
    return QString::fromStdString(device.toJson().dump());
}

std::expected<PrinterDevice, QString> printerDeviceFromJson(const QString &text)
{
    const Json j = JsonGuard::parseOrDiscarded(text);
    if (j.is_discarded())
        return std::unexpected(QStringLiteral("printer record is not JSON"));
    return PrinterDevice::fromJson(j);
}

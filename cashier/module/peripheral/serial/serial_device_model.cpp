/*
 * Converts a serial device record between its saved JSON, a struct and the forms shown to users,
 * and reads saved records from the settings store. Loading is strict about name and type and
 * lenient about the rest, so a damaged port or rate does not cost the whole record. Missing values
 * stay distinct from empty ones in the struct and in JSON; the view forms flatten them.
 */
#include "module/peripheral/serial/serial_device_model.h"

#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"

#include <QStringList>

namespace {
std::optional<QString> serialModelText(const nlohmann::ordered_json &json, const char *key)
{
    const auto it = json.find(key);
    // A number is not converted: a baudRate saved as 9600 instead of "9600" counts as missing.
    if (it == json.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

nlohmann::ordered_json serialModelNullable(const std::optional<QString> &value)
{
    return value ? nlohmann::ordered_json(value->toStdString()) : nlohmann::ordered_json(nullptr);
}
} // namespace

std::optional<SerialDeviceModel> SerialDeviceModel::fromJson(const nlohmann::ordered_json &json)
{
    // Arrays and plain values stop here, before any key is looked up.
    if (!json.is_object())
        return std::nullopt;
    const std::optional<QString> name = serialModelText(json, "name");
    const std::optional<QString> type = serialModelText(json, "type");
    if (!name || !type)
        return std::nullopt;
    SerialDeviceModel model;
    model.name = *name;
    model.type = *type;
    if (const auto it = json.find("select"); it != json.end() && it->is_boolean())
        model.select = it->get<bool>();
    model.com = serialModelText(json, "com");
    model.baudRate = serialModelText(json, "baudRate");
    return model;
}

nlohmann::ordered_json SerialDeviceModel::toJson() const
{
    nlohmann::ordered_json json;
    json["name"] = name.toStdString();
    json["type"] = type.toStdString();
    // An unset select is written as null, which fromJson reads back as unset, so it does not turn
    // into false on a round trip.
    json["select"] = select ? nlohmann::ordered_json(*select) : nlohmann::ordered_json(nullptr);
    json["com"] = serialModelNullable(com);
    json["baudRate"] = serialModelNullable(baudRate);
    return json;
}

QString SerialDeviceModel::toString() const
{
    const QString none = QStringLiteral("null");
    return QStringLiteral("DigitalDisplayModel{name: ") + name + QStringLiteral(", type: ") + type
        + QStringLiteral(", select: ") + (select ? (*select ? QStringLiteral("true") : QStringLiteral("false")) : none)
        + QStringLiteral(", com: ") + com.value_or(none) + QStringLiteral(", baudRate: ") + baudRate.value_or(none)
        + QLatin1Char('}');
}

QVariantMap SerialDeviceModel::toMap() const
{
    // Views get no nulls: an unset select becomes false, a missing port or rate an empty text.
    return {{QStringLiteral("name"), name},
            {QStringLiteral("type"), type},
            {QStringLiteral("select"), select.value_or(false)},
            {QStringLiteral("com"), com.value_or(QString())},
            {QStringLiteral("baudRate"), baudRate.value_or(QString())}};
}

QString SerialDeviceModel::joinedName() const
{
    const QString sep = QStringLiteral("、");
    // Both separators stay when a part is missing, so a name with neither port nor rate ends in
    // two of them.
    return name + sep + com.value_or(QString()) + sep + baudRate.value_or(QString());
}

std::optional<SerialDeviceModel> SerialDeviceSettings::readSaved(const QString &key, const QString &what)
{
    const std::optional<nlohmann::ordered_json> stored = SpManager::getObject(key);
    // Nothing stored is the normal first-run case and is not logged; only a record that fromJson
    // refuses is.
    if (!stored)
        return std::nullopt;
    std::optional<SerialDeviceModel> model = SerialDeviceModel::fromJson(*stored);
    if (!model)
        LogWork::writeExceptionLog(what + QStringLiteral("stored record has no name or type"));
    return model;
}

const QStringList &SerialDeviceSettings::baudRates()
{
    // The order matters: changeSelectBaudRate takes an index into this list.
    static const QStringList rates{QStringLiteral("2400"),  QStringLiteral("4800"),  QStringLiteral("9600"),
                                   QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"),
                                   QStringLiteral("115200")};
    return rates;
}

int SerialDeviceSettings::baudRateNumber(const std::optional<QString> &text, int fallback)
{
    if (!text)
        return fallback;
    bool ok = false;
    // " 9600 " gives 9600, while "9600bps" gives the fallback. The number is not checked against
    // baudRates(), so other rates pass.
    const int value = text->trimmed().toInt(&ok);
    return ok ? value : fallback;
}

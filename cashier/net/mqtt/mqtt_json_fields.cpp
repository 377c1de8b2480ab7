/*
 * Reads typed fields out of JSON objects and writes optional values back. The readers look their
 * key up through field, which folds a missing key and a null into one answer, then check the JSON
 * type and either convert the value or throw with the key in the message. They expect j to be an
 * object, so records call requireObject first.
 */
#include "net/mqtt/mqtt_json_fields.h"

#include <cmath>

namespace MqttJson {

namespace {

// The pointer refers into j and is good only while j lives unchanged; the readers copy the value
// out before they return.
const Json *field(const Json &j, const char *key)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Being noreturn, it lets integer and integerFromNumber end on this call without a return
// statement.
[[noreturn]] void wrongType(const char *key, const char *expected, const Json &v)
{
    throw MqttRecordError(std::string(key) + ": expected " + expected + ", got " + v.type_name());
}

} // namespace

void requireObject(const Json &j, const char *what)
{
    if (!j.is_object())
        throw MqttRecordError(std::string(what) + ": expected an object, got " + j.type_name());
}

std::optional<QString> text(const Json &j, const char *key)
{
    const Json *v = field(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongType(key, "text", *v);
    return QString::fromStdString(v->get<std::string>());
}

std::optional<qint64> integer(const Json &j, const char *key)
{
    const Json *v = field(j, key);
    if (!v)
        return std::nullopt;
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // The limit lies just under 2^53 (about 9.007e15), up to which a double holds every whole
        // number exactly. So 3.0 gives 3, while 2.5 and 1e16 throw.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        throw MqttRecordError(std::string(key) + ": expected an integer, got " + v->dump());
    }
    wrongType(key, "an integer", *v);
}

std::optional<qint64> integerFromNumber(const Json &j, const char *key)
{
    const Json *v = field(j, key);
    if (!v)
        return std::nullopt;
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // Casting a double outside the range of qint64 is undefined, so the check comes first; the
        // limit is a little below the maximum of about 9.22e18. Truncation goes towards zero: -2.7
        // gives -2.
        if (!std::isfinite(d) || std::fabs(d) >= 9.0e18)
            throw MqttRecordError(std::string(key) + ": number out of range");
        return qint64(std::trunc(d));
    }
    wrongType(key, "a number", *v);
}

std::optional<Json> number(const Json &j, const char *key)
{
    const Json *v = field(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        wrongType(key, "a number", *v);
    return *v;
}

std::optional<QStringList> textList(const Json &j, const char *key)
{
    const Json *v = field(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_array())
        wrongType(key, "a list", *v);
    QStringList out;
    out.reserve(qsizetype(v->size()));
    for (const Json &item : *v) {
        // A single item that is not a text, null included, fails the whole list.
        if (!item.is_string())
            wrongType(key, "a list of texts", item);
        out.append(QString::fromStdString(item.get<std::string>()));
    }
    return out;
}

std::optional<Json> anyList(const Json &j, const char *key)
{
    const Json *v = field(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_array())
        wrongType(key, "a list", *v);
    return *v;
}

Json value(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

Json value(const std::optional<qint64> &v) { return v ? Json(*v) : Json(nullptr); }

Json value(const std::optional<Json> &v) { return v ? *v : Json(nullptr); }

Json value(const std::optional<QStringList> &v)
{
    // Absent gives null, whereas an empty list gives [].
    if (!v)
        return nullptr;
    Json out = Json::array();
    for (const QString &s : *v)
        out.push_back(s.toStdString());
    return out;
}

QString show(const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); }

QString show(const std::optional<qint64> &v) { return v ? QString::number(*v) : QStringLiteral("null"); }

} // namespace MqttJson

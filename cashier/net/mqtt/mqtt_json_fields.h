#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <vector>

// Field readers and writers shared by the MQTT message records. A reader returns nothing for a
// missing key or a JSON null and throws MqttRecordError for a value of another JSON type, which
// fails the whole message.
class MqttRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace MqttJson {

using Json = nlohmann::ordered_json;

// The object itself must be a JSON object.
void requireObject(const Json &j, const char *what);

std::optional<QString> text(const Json &j, const char *key);
// An integer: a JSON integer, or a real without fraction (3.0 reads as 3); 2.5 fails.
std::optional<qint64> integer(const Json &j, const char *key);
// Any JSON number, keeping its integer part (2.7 reads as 2).
std::optional<qint64> integerFromNumber(const Json &j, const char *key);
// Any JSON number, kept as written (integer or decimal).
std::optional<Json> number(const Json &j, const char *key);
std::optional<QStringList> textList(const Json &j, const char *key);
// A list of any JSON values, kept as they are.
std::optional<Json> anyList(const Json &j, const char *key);

template <typename T, typename Reader>
std::optional<std::vector<T>> list(const Json &j, const char *key, Reader read)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return std::nullopt;
    if (!it->is_array())
        throw MqttRecordError(std::string(key) + ": expected a list");
    std::vector<T> out;
    out.reserve(it->size());
    for (const Json &item : *it)
        out.push_back(read(item));
    return out;
}

// Writers: an absent value is written as null.
Json value(const std::optional<QString> &v);
Json value(const std::optional<qint64> &v);
Json value(const std::optional<Json> &v);
Json value(const std::optional<QStringList> &v);

// Debug form of a value: the value, or "null".
QString show(const std::optional<QString> &v);
QString show(const std::optional<qint64> &v);

} // namespace MqttJson

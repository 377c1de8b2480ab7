#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <nlohmann/json.hpp>
#include <optional>

// Emptiness in the sense the screens use: none, empty text and empty sequences are empty; a map
// never counts as empty here, and neither does any other value.
namespace ObjectExt {

bool isNullOrEmpty(const QVariant &value);
bool isNullOrEmpty(const nlohmann::ordered_json &value);
inline bool isNullOrEmpty(const QString &value) { return value.isEmpty(); }

template <typename Sequence>
    requires requires(const Sequence &s) { s.begin(); s.end(); s.empty(); }
bool isNullOrEmpty(const Sequence &value)
{
    return value.empty();
}

template <typename T>
bool isNullOrEmpty(const std::optional<T> &value)
{
    return !value.has_value() || isNullOrEmpty(*value);
}

} // namespace ObjectExt

#pragma once

// The optional values a payment dialog is opened with: an undefined or null value is absent.

#include <QString>
#include <QVariant>

#include <optional>

namespace DialogValues {
inline std::optional<qint64> optionalInteger(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}
inline std::optional<QString> optionalText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}
} // namespace DialogValues

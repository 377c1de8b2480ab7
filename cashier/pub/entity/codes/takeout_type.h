#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

// Whether this cashier takes the delivery platforms' orders ("takeoutType" of the device).
enum class TakeoutType { bind, unBind };

namespace TakeoutTypes {
// "1" takes them, "0" does not.
inline QLatin1StringView code(TakeoutType type)
{
    return type == TakeoutType::bind ? QLatin1StringView("1") : QLatin1StringView("0");
}
// "TakeoutType.bind", as logs write it.
inline QString toString(TakeoutType type)
{
    return type == TakeoutType::bind ? QStringLiteral("TakeoutType.bind") : QStringLiteral("TakeoutType.unBind");
}
// The kind of a device's code; none for any other text.
inline std::optional<TakeoutType> fromCode(QStringView code)
{
    if (code == TakeoutTypes::code(TakeoutType::bind))
        return TakeoutType::bind;
    if (code == TakeoutTypes::code(TakeoutType::unBind))
        return TakeoutType::unBind;
    return std::nullopt;
}
} // namespace TakeoutTypes

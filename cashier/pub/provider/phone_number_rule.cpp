#include "pub/provider/phone_number_rule.h"
#include "utils/json_guard.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The calling codes whose numbers have a fixed length: mainland China, Hong Kong, Macao.
constexpr QLatin1StringView mainlandChinaDialCode{"86"};
constexpr QLatin1StringView hongKongDialCode{"852"};
constexpr QLatin1StringView macaoDialCode{"853"};
} // namespace

bool PhoneNumberRule::lengthRuleApplies(const QString &dialCode)
{
    return dialCode == mainlandChinaDialCode || dialCode == hongKongDialCode || dialCode == macaoDialCode;
}

QString PhoneNumberRule::cutToLength(const QString &dialCode, std::optional<qint64> length, const QString &number)
{
    if (length && *length > 0 && number.size() > *length && lengthRuleApplies(dialCode))
        return number.left(int(*length));
    return number;
}

bool PhoneNumberRule::lengthWrong(const QString &dialCode, std::optional<qint64> length, const QString &number)
{
    return number.size() != length.value_or(0) && lengthRuleApplies(dialCode);
}

std::optional<CountryVoList> PhoneNumberRule::countryFromMap(const QVariantMap &map)
{
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
    const auto parsed = JsonGuard::parseOrDiscarded(json.toStdString());
    if (parsed.is_discarded())
        return std::nullopt;
    auto country = CountryVoList::fromJson(parsed);
    if (!country)
        return std::nullopt;
    return std::move(*country);
}

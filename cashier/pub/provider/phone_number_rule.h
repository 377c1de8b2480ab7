#pragma once

#include "pub/entity/store/list_available_countries_entity.h"

#include <QString>
#include <QVariantMap>

#include <optional>

// The phone-number rules of the phone fields: the dial codes 86, 852 and 853 fix a number's
// length (the country's phone length); every other dial code has no length rule.
namespace PhoneNumberRule {
bool lengthRuleApplies(const QString &dialCode);
// The typed number cut to `length` where the dial code fixes it; else unchanged.
QString cutToLength(const QString &dialCode, std::optional<qint64> length, const QString &number);
// Whether the number's length differs from the fixed one (0 when the country gives none).
bool lengthWrong(const QString &dialCode, std::optional<qint64> length, const QString &number);
// A country handed over by a view as its JSON map; none when it does not read as a country.
std::optional<CountryVoList> countryFromMap(const QVariantMap &map);
} // namespace PhoneNumberRule

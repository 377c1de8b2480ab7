#pragma once

#include "pub/entity/base/record_io.h"

// One country offered by the phone-number fields; the login keeps the chosen one under the
// settings key "selectCountry" as its toJson().
struct CountryVoList {
    std::optional<QString> countryCode;
    std::optional<QString> countryName;
    std::optional<QString> currency;
    std::optional<QString> countryDialCode; // without "+", such as "86"
    std::optional<QString> language;
    std::optional<qint64> phoneNumLength;
    CASHIER_RECORD(CountryVoList)
};

struct ListAvailableCountriesEntity {
    std::optional<QList<CountryVoList>> countryVoList;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    CASHIER_RECORD(ListAvailableCountriesEntity)
};

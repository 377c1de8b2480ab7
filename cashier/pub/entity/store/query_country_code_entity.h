#pragma once

#include "pub/entity/base/record_io.h"

struct CountryVo {
    std::optional<QString> countryCode;
    std::optional<QString> countryDialCode;
    std::optional<QString> countryName;
    std::optional<QString> currency;
    std::optional<QString> currencySymbol;
    std::optional<QString> language;
    std::optional<qint64> phoneNumLength;
    CASHIER_RECORD(CountryVo)
};

struct QueryCountryCodeEntity {
    std::optional<CountryVo> countryVo;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    CASHIER_RECORD(QueryCountryCodeEntity)
};

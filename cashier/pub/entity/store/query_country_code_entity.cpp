#include "pub/entity/store/query_country_code_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CountryVo)
{
    static const entity::RecordMeta m("CountryVo", entity::Style::handWritten, {
        CASHIER_FIELD(countryCode), CASHIER_FIELD(countryDialCode), CASHIER_FIELD(countryName),
        CASHIER_FIELD(currency), CASHIER_FIELD(currencySymbol), CASHIER_FIELD(language),
        CASHIER_FIELD(phoneNumLength),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryCountryCodeEntity)
{
    static const entity::RecordMeta m("QueryCountryCodeEntity", entity::Style::handWritten, {
        CASHIER_FIELD(countryVo), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(QueryCountryCodeEntity);

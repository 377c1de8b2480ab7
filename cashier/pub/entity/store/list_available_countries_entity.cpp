#include "pub/entity/store/list_available_countries_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(CountryVoList)
{
    static const entity::RecordMeta m("CountryVoList", entity::Style::handWritten, {
        CASHIER_FIELD(countryCode), CASHIER_FIELD(countryName), CASHIER_FIELD(currency),
        CASHIER_FIELD(countryDialCode), CASHIER_FIELD(language), CASHIER_FIELD(phoneNumLength),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListAvailableCountriesEntity)
{
    static const entity::RecordMeta m("ListAvailableCountriesEntity", entity::Style::handWritten, {
        CASHIER_FIELD(countryVoList), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(ListAvailableCountriesEntity);

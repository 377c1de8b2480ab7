#include "pub/entity/device/query_secondary_screen_config.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ConfigDetail)
{
    // "orderImage" and "unOrderImage" are the server's own lists of the same pictures: checked, not
    // kept; the "show" lists are the ones displayed.
    static const entity::RecordMeta m("ConfigDetail", entity::Style::handWritten, {
        CASHIER_FIELD(orderCarouselStyle),
        CASHIER_FIELD(orderContentTransparency),
        CASHIER_FIELD(orderDisplayType),
        entity::checkedListField("orderImage"),
        CASHIER_FIELD(orderImageSwitchingTime),
        CASHIER_FIELD(showOrderImage),
        CASHIER_FIELD(showUnOrderImage),
        entity::checkedListField("unOrderImage"),
        CASHIER_FIELD(unOrderImageSwitchingTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(QuerySecondaryScreenConfig)
{
    static const entity::RecordMeta m("QuerySecondaryScreenConfig", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QuerySecondaryScreenConfig);

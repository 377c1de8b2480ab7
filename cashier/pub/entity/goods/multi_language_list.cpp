/*
 * Ties a translated name to its two JSON keys; SpuList holds a list of these.
 */
#include "pub/entity/goods/multi_language_list.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(MultiLanguageList)
{
    static const entity::RecordMeta m("MultiLanguageList", entity::Style::handWritten, {
        CASHIER_FIELD(language), CASHIER_FIELD(value),
    });
    return m;
}

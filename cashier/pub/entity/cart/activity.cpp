/*
 * Lists the fields through which a marketing activity is read from and written to JSON, in one
 * table built on first use.
 */
#include "pub/entity/cart/activity.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(Activity)
{
    static const entity::RecordMeta m("Activity", entity::Style::handWritten, {
        CASHIER_FIELD(activityId),
        CASHIER_FIELD(activityName),
        CASHIER_FIELD(activityType),
        CASHIER_FIELD(activityTypeName),
        CASHIER_FIELD(msg),
        CASHIER_FIELD(used),
    });
    return m;
}

/*
 * Describes a dine-in table and its floor-plan shape for JSON, and builds tables from given
 * values. The shape is a record of its own, nested in the table as an optional field. `areaName`
 * stands apart: JSON leaves it out in both directions, so it comes from the constructor or from
 * the area that lists the table.
 */
#include "pub/entity/table/table_info.h"

#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(TableCodeViewElement)
{
    static const entity::RecordMeta m = entity::RecordMeta("TableCodeViewElement", entity::Style::handWritten, {
        CASHIER_FIELD(length),
        CASHIER_FIELD(positionX),
        CASHIER_FIELD(positionY),
        CASHIER_FIELD(rotationAngle),
        CASHIER_FIELD(shapeType),
        CASHIER_FIELD(width),
    });
    return m;
}

// The parameters hide the members of the same name, so in `areaId(std::move(areaId))` the inner
// name is the argument. `peopleNowNum` comes before `peopleNum` in the argument list and both are
// optional integers, so swapped values still compile. `selected`, `tableCodeViewElement`,
// `aABillFlag` and `settleAmount` have no argument and start empty.
TableInfo::TableInfo(std::optional<QString> areaId, std::optional<QString> busiOrderId,
                     std::optional<QString> codeDesc, std::optional<qint64> peopleNowNum,
                     std::optional<qint64> peopleNum, std::optional<QString> tableId,
                     std::optional<QString> tableStatus, Extra extra)
    : areaName(std::move(extra.areaName)), amt(extra.amt), areaId(std::move(areaId)),
      busiOrderId(std::move(busiOrderId)), codeDesc(std::move(codeDesc)), codeUrl(std::move(extra.codeUrl)),
      createTime(extra.createTime), createUser(std::move(extra.createUser)), merchId(std::move(extra.merchId)),
      peopleNum(peopleNum), peopleNowNum(peopleNowNum), shopId(std::move(extra.shopId)),
      status(std::move(extra.status)), tableId(std::move(tableId)), tableStatus(std::move(tableStatus)),
      updateTime(extra.updateTime), reverseOrderFlag(std::move(extra.reverseOrderFlag))
{
}

CASHIER_RECORD_IMPL(TableInfo)
{
    // The text form has its own list, pairing a label with a field, such as "_amt" with `amt`. The
    // two lists differ on purpose: `areaName` is in the text but not in JSON, `settleAmount` in
    // JSON but not in the text. A new field has to be entered in each list where it should appear.
    static const entity::RecordMeta m = entity::RecordMeta("TableInfo", entity::Style::handWritten, {
        // Not a key of the table's own JSON: neither read nor written.
        CASHIER_FIELD(areaName).readOnly().writeOnly(),
        CASHIER_FIELD(amt),
        CASHIER_FIELD(areaId),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(codeDesc),
        CASHIER_FIELD(codeUrl),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(peopleNum),
        CASHIER_FIELD(peopleNowNum),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(tableStatus),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(selected),
        CASHIER_FIELD(tableCodeViewElement),
        CASHIER_FIELD(reverseOrderFlag),
        CASHIER_FIELD(aABillFlag),
        CASHIER_FIELD(settleAmount),
    }).withTextForm({{"_areaName", "areaName"}, {"_amt", "amt"}, {"_areaId", "areaId"},
                     {"_busiOrderId", "busiOrderId"}, {"_codeDesc", "codeDesc"}, {"_codeUrl", "codeUrl"},
                     {"_createTime", "createTime"}, {"_createUser", "createUser"}, {"_merchId", "merchId"},
                     {"_peopleNum", "peopleNum"}, {"_peopleNowNum", "peopleNowNum"}, {"_shopId", "shopId"},
                     {"_status", "status"}, {"_tableId", "tableId"}, {"_tableStatus", "tableStatus"},
                     {"_updateTime", "updateTime"}, {"_selected", "selected"},
                     {"_tableCodeViewElement", "tableCodeViewElement"}, {"_reverseOrderFlag", "reverseOrderFlag"},
                     {"_aABillFlag", "aABillFlag"}});
    return m;
}

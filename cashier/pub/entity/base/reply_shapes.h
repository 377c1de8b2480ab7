#pragma once

// The common reply shapes, as member and field lists for record structs.
//
// Paged list: paging values, the envelope keys and "rows", a list of row records.
//     struct QueryStoreEntity {
//         CASHIER_PAGED_LIST_MEMBERS(StoreInfo, qint64)
//         CASHIER_RECORD(QueryStoreEntity)
//     };
//     ... table: { CASHIER_PAGED_LIST_FIELDS }   keys: limit, offset, retCode, retMsg, rows, total
//
// Single object: "detail", one nested record, beside the paging values and the envelope keys.
//     struct UpdateVersionData {
//         struct Detail { ...; CASHIER_RECORD(Detail) };
//         CASHIER_DETAIL_MEMBERS(Detail, qint64)
//         CASHIER_RECORD(UpdateVersionData)
//     };
//     ... table: { CASHIER_DETAIL_FIELDS }       keys: detail, limit, offset, retCode, retMsg, total
//
// A "detail" that is a list of records takes the list as `Detail`:
//     CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)
//
// Paging is qint64 for "integer" paging values and entity::Number for "number" ones. A record whose
// keys come in another order, or that lacks some of them, lists its members and fields itself.

#include "pub/entity/base/record_io.h"

#define CASHIER_PAGED_LIST_MEMBERS(Row, Paging)                                                    \
    std::optional<Paging> limit;                                                                   \
    std::optional<Paging> offset;                                                                  \
    std::optional<QString> retCode;                                                                \
    std::optional<QString> retMsg;                                                                 \
    std::optional<QList<Row>> rows;                                                                \
    std::optional<Paging> total;

#define CASHIER_PAGED_LIST_FIELDS                                                                  \
    CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),    \
        CASHIER_FIELD(rows), CASHIER_FIELD(total)

#define CASHIER_DETAIL_MEMBERS(Detail, Paging)                                                     \
    std::optional<Detail> detail;                                                                  \
    std::optional<Paging> limit;                                                                   \
    std::optional<Paging> offset;                                                                  \
    std::optional<QString> retCode;                                                                \
    std::optional<QString> retMsg;                                                                 \
    std::optional<Paging> total;

#define CASHIER_DETAIL_FIELDS                                                                      \
    CASHIER_FIELD(detail), CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(retCode),    \
        CASHIER_FIELD(retMsg), CASHIER_FIELD(total)

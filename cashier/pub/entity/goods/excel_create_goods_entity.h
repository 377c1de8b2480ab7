#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QString>
#include <QStringList>
#include <optional>

// The result of one spreadsheet import.
struct ExcelCreateGoodsEntityDetail {
    // One text per goods row that failed. Present (even empty): the import dialog shows the failure
    // dialog; absent or null: the import succeeded. Null elements are dropped.
    std::optional<QStringList> errorGoodsList;
    std::optional<qint64> errorNum;
    std::optional<QString> errorUrl;
    std::optional<qint64> successNum;

    CASHIER_RECORD(ExcelCreateGoodsEntityDetail)
};

// The reply of "shop/goodsManage/v1/excelCreateGoodsV2".
struct ExcelCreateGoodsEntity {
    CASHIER_DETAIL_MEMBERS(ExcelCreateGoodsEntityDetail, qint64)

    CASHIER_RECORD(ExcelCreateGoodsEntity)
};

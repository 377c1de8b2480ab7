#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One stall bound to a printer.
struct StallList {
    std::optional<QString> stallId;
    std::optional<QString> stallName;

    bool operator==(const StallList &) const = default;
    CASHIER_RECORD(StallList)
};

// One printer as the merchant server configures it. "contentType" and "isMultiColumn" read empty
// when absent and are written as "1" then; the printing engine applies its own defaults when it
// builds its runtime printer record.
struct PrintInfo {
    std::optional<QString> brandType;
    std::optional<QString> paperDirection;
    std::optional<qint64> vertical;
    std::optional<qint64> horizontal;
    std::optional<QString> connectStatus;
    std::optional<QString> connectType;
    std::optional<QString> deviceId;
    std::optional<QString> deviceIp;
    std::optional<QString> deviceKey;
    std::optional<QString> deviceModel;
    std::optional<QString> deviceName;
    std::optional<QString> deviceSn;
    std::optional<QString> deviceType;
    std::optional<QString> printType;
    std::optional<QString> merchId;
    std::optional<QString> paperWidth;
    std::optional<QString> shopId;
    std::optional<QString> vendorId;
    std::optional<QString> productId;
    std::optional<QString> windowsPrintId;
    std::optional<QList<StallList>> stallList;
    std::optional<QStringList> cashierStallList;
    std::optional<QStringList> kitchenStallList;
    std::optional<QStringList> labelStallList;
    std::optional<QString> status;
    std::optional<QString> bindCashierId;
    std::optional<QString> contentType;
    std::optional<QString> isMultiColumn;
    // Shown in the text form only; no JSON key fills it.
    std::optional<QString> isHold;

    // The printer as the program makes one: the given fields, "contentType" and "isMultiColumn" "1"
    // when not given, `isHold` empty. (A default-constructed record is the reader's empty start.)
    static PrintInfo make(PrintInfo fields);
    // A new record with the set fields of `changes` and this record's value elsewhere;
    // "contentType" and "isMultiColumn" fall back further to "1", and `isHold` is empty.
    PrintInfo copyWith(const PrintInfo &changes = {}) const;

    bool operator==(const PrintInfo &) const = default;
    CASHIER_RECORD(PrintInfo)
};

// Paged reply of the printer list.
struct ListPrintDevice {
    CASHIER_PAGED_LIST_MEMBERS(PrintInfo, qint64)
    CASHIER_RECORD(ListPrintDevice)
};

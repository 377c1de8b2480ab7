#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One stall bound to a printer.
struct StallList {
    std::optional<QString> stallId;
    std::optional<QString> stallName;
    bool operator==(const StallList &) const = default;
};

// One printer as the merchant server configures it. Texts stay absent when the server leaves them
// out; the printing engine applies its own defaults when it builds its runtime printer record.
struct PrintInfo {
    std::optional<QString> brandType;
    std::optional<QString> paperDirection = QStringLiteral("0");
    std::optional<qint64> vertical = 0;
    std::optional<qint64> horizontal = 0;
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
    QStringList cashierStallList;
    QStringList kitchenStallList;
    QStringList labelStallList;
    std::optional<QString> status;
    std::optional<QString> bindCashierId;
    std::optional<QString> contentType = QStringLiteral("1");
    std::optional<QString> isMultiColumn = QStringLiteral("1");
    std::optional<QString> isHold;
    bool operator==(const PrintInfo &) const = default;
};

// Paged reply of the printer list.
struct ListPrintDevice {
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<PrintInfo>> rows;
    std::optional<qint64> total;
};

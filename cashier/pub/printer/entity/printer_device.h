#pragma once

#include "pub/entity/print/print_info.h"

#include <QString>
#include <expected>
#include <nlohmann/json.hpp>
#include <optional>

// The printing engine's flat description of one printer. Built from the server's printer
// configuration; crosses into printer worker threads only as JSON text.
struct PrinterDevice {
    qint64 vendorId = -1;
    qint64 productId = -1;
    QString deviceIp;
    QString windowsPrintName;
    QString deviceSn;
    QString deviceId;
    QString paperWidth = QStringLiteral("0");
    bool isZDInnerPrinter = false;
    QString printType;
    QString connectType;
    QString direction = QStringLiteral("1");
    qint64 offsetX = 0;
    qint64 offsetY = 0;
    std::optional<QString> brandType;
    QString multiColumn = QStringLiteral("1");
    QString contentType = QStringLiteral("1");

    nlohmann::ordered_json toJson() const;
    static std::expected<PrinterDevice, QString> fromJson(const nlohmann::ordered_json &json);
    QString toString() const;

    // The record for routing a print job to a configured printer.
    static PrinterDevice fromPrintInfo(const PrintInfo &info);
    // The records for opening the cash drawer of a network or a USB printer.
    static PrinterDevice forNetDrawer(const PrintInfo &info);
    static PrinterDevice forUsbDrawer(const PrintInfo &info);

    bool operator==(const PrinterDevice &) const = default;
};

QString printerDeviceToJson(const PrinterDevice &device);
std::expected<PrinterDevice, QString> printerDeviceFromJson(const QString &text);

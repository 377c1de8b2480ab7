#pragma once

#include <QString>
#include <optional>

// A USB printer found on this machine.
struct USBListEntity {
    std::optional<QString> vendorId;
    std::optional<QString> productName;
    std::optional<QString> manufacturer;
    std::optional<QString> productId;
    QString platform = QStringLiteral("Windows");
    QString deviceSn;
    bool isSelect = false;
    bool isAdded = false;
    bool available = false;
    std::optional<QString> name;
};

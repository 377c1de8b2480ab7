#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QVariantMap>

#include <optional>

// A serial device as the settings pages offer it and as it is saved: one scale type or price
// display brand, or the saved scale or display. JSON keys are the field names; `toJson` writes all
// five, missing values as null.
struct SerialDeviceModel {
    QString name; // the translated type name when it was built
    QString type; // "1", "2" or "3"
    std::optional<bool> select;
    std::optional<QString> com;
    std::optional<QString> baudRate;

    // None unless "name" and "type" are texts; the other three may be missing, null or wrongly
    // typed (then none).
    static std::optional<SerialDeviceModel> fromJson(const nlohmann::ordered_json &json);
    nlohmann::ordered_json toJson() const;
    QString toString() const;
    // What a view shows of an entry.
    QVariantMap toMap() const;
    // Name, port and rate joined by "、", as the peripherals page shows a saved device.
    QString joinedName() const;
    bool operator==(const SerialDeviceModel &) const = default;
};

// The saved scale and the saved price display share the layout.
using ElectronicScaleListModel = SerialDeviceModel;
using DigitalDisplayModel = SerialDeviceModel;

namespace SerialDeviceSettings {
// The model stored under `key` of the settings store; none when nothing (or nothing readable) is
// stored. A failure is written to the exception log with `what` in front.
std::optional<SerialDeviceModel> readSaved(const QString &key, const QString &what);
// The baud-rate texts the pages offer.
const QStringList &baudRates();
// A baud-rate text as a number; `fallback` when it is none or not a number.
int baudRateNumber(const std::optional<QString> &text, int fallback);
} // namespace SerialDeviceSettings

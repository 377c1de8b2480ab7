#pragma once

#include <QString>

#include <expected>
#include <nlohmann/json.hpp>
#include <optional>

// The device description kept in the preferences under "devicesInfo"; every field may be absent.
struct DevicesModel {
    std::optional<QString> devicesInfo;
    std::optional<QString> osVersion;
    std::optional<QString> deviceType;
    std::optional<QString> appOs;

    nlohmann::ordered_json toJson() const;
    QString toJsonText() const;
    static std::expected<DevicesModel, QString> fromJson(const nlohmann::ordered_json &json);
    static std::expected<DevicesModel, QString> fromJsonText(const QString &text);
    QString toString() const;
    bool operator==(const DevicesModel &) const = default;
};

// Where the device detail comes from.
enum class DeviceDetailSource { file, sp, collect };

struct DeviceDetailResolution {
    DeviceDetailSource source = DeviceDetailSource::collect;
    QString detail;
    bool shouldFreezeFile = false;
    bool shouldSaveModel = false;
    bool operator==(const DeviceDetailResolution &) const = default;
};

// The frozen file wins over the stored preference, the preference over a fresh collection.
DeviceDetailResolution resolveDeviceDetail(const QString &branSn, const QString &fileDetail,
                                           const std::optional<QString> &storedDetail);
// Makes sure the detail carries exactly one "branSn:" line; an existing one is never replaced.
QString ensureBranSnInDeviceDetail(const QString &detail, const QString &branSn);

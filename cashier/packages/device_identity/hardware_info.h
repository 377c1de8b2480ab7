#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include <expected>
#include <optional>

// What the device identity reads of the running system. The answers have the shapes the
// identity expects from any platform; on Linux they come from /etc/machine-id, /etc/os-release,
// /sys/class/dmi/id, uname and sysinfo.
struct SystemInfo {
    int numberOfCores = 0;           // logical processors
    qint64 systemMemoryInMegabytes = 0;
    std::optional<QDateTime> installDate;
    QString productId;               // "debian-12"
    QString productName;             // "Debian GNU/Linux 12 (bookworm)"
    QString machineId;               // /etc/machine-id
    QString platformName;            // "Linux"
    QString majorVersion;            // kernel major version, "6"
    QString buildNumber;             // kernel release, "6.1.0-18-amd64"
};

// The hardware serials that name the machine; empty text when a value cannot be read.
enum class HardwareValue { baseboardSerial, systemUuid, processorId, diskSerial, osSerial };

class HardwareInfoSource {
public:
    virtual ~HardwareInfoSource() = default;
    // The installation and system values; fails when the system's own information is unreadable.
    virtual std::expected<SystemInfo, QString> systemInfo() = 0;
    // One hardware value, lower-cased and without whitespace; empty when unreadable.
    virtual QString hardwareValue(HardwareValue value) = 0;
    // The platform's unique device identifier, or empty text.
    virtual QString platformUniqueId() = 0;
};

// The Linux source. `root` lets tests point it at a prepared tree ("/" in production).
class LinuxHardwareInfo final : public HardwareInfoSource {
public:
    explicit LinuxHardwareInfo(QString root = QStringLiteral("/"));
    std::expected<SystemInfo, QString> systemInfo() override;
    QString hardwareValue(HardwareValue value) override;
    QString platformUniqueId() override;

    // Reads KEY=value lines of an os-release file (quotes removed).
    static QHash<QString, QString> parseOsRelease(const QString &text);

private:
    QString path(const QString &relative) const;
    QString readSmallFile(const QString &relative) const;

    QString _root;
};

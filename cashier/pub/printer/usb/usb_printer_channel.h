#pragma once

#include "utils/seam_entry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <mutex>

// The USB printer channel: opens a USB printer by its name, writes raw bytes to it, lists the
// printers of this machine and closes. Each caller holds its own session (an id of its choosing),
// so a drawer pulse from the UI thread never redirects the worker's open printer. Answers follow
// the channel's contract: 1 when done, anything else is failure. Thread-safe.
class QuarnelChannel {
public:
    virtual ~QuarnelChannel() = default;

    // "connect": 1 when the printer listed under `name` is open for writing.
    virtual int connect(quint64 session, const QString &name) = 0;
    // "write": 1 when every byte was handed to the printer. Writing nothing fails.
    virtual int write(quint64 session, const QByteArray &data) = 0;
    // "getUSBDeviceList": one map per printer with the keys "name", "deviceSn", "vendorId",
    // "productId", "productName", "manufacturer", "serialNumber", "version", "model", "default",
    // "available".
    virtual QList<QVariantMap> getUSBDeviceList() = 0;
    // "close": 1 when an open printer was closed.
    virtual int close(quint64 session) = 0;

    // The installed channel; until one is installed every call fails (and logs once).
    static QuarnelChannel &instance();
    // nullptr restores the failing default. The caller keeps ownership.
    static void install(QuarnelChannel *channel);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    // A fresh session id.
    static quint64 newSession();
};

// The Linux side of the channel, without any library: printers of the kernel's usblp driver,
// listed from <sysfs>/class/usbmisc/lp* and written through <dev>/usb/lpN with POSIX I/O
// (non-blocking open, a poll time-out on every write). A printer is named "manufacturer product"
// followed by its serial number, or by its USB port path when it has none; names resolve only
// against the listed printers, never as paths.
class UsbPrinterChannel final : public QuarnelChannel {
public:
    explicit UsbPrinterChannel(QString sysfsRoot = QStringLiteral("/sys"), QString devRoot = QStringLiteral("/dev"));
    ~UsbPrinterChannel() override;

    int connect(quint64 session, const QString &name) override;
    int write(quint64 session, const QByteArray &data) override;
    QList<QVariantMap> getUSBDeviceList() override;
    int close(quint64 session) override;

    // The roots the printers are looked up under (a test points them at a temporary tree).
    void setRoots(QString sysfsRoot, QString devRoot);
    // How long one write may wait for the printer to take bytes.
    void setWriteTimeoutMs(int ms) { _writeTimeoutMs = ms; }

    static constexpr int defaultWriteTimeoutMs = 10000;

    struct Device {
        QString node;     // "lp0"
        QString devPath;  // <dev>/usb/lp0
        QString portPath; // "1-1.2"
        QString name;
        QString manufacturer;
        QString product;
        QString serial;
        QString vendorId;  // decimal
        QString productId; // decimal
        QString version;
    };
    QList<Device> devices() const;

private:
    int closeLocked(quint64 session);

    mutable std::mutex _mutex;
    QString _sysfsRoot;
    QString _devRoot;
    int _writeTimeoutMs = defaultWriteTimeoutMs;
    std::map<quint64, int> _open; // session -> file descriptor
};

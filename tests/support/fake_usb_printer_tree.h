#pragma once

#include "event_wait.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A temporary sysfs and /dev tree holding USB printers of the usblp driver: each printer is
// <sys>/class/usbmisc/lpN (its "device" link leads to the USB interface below the device's
// descriptor folder) and <dev>/usb/lpN, a FIFO the test reads as the printer. Without a reader the
// printer cannot be opened, as an unplugged or switched-off one.
class FakeUsbPrinterTree {
public:
    struct Printer {
        QString manufacturer = QStringLiteral("Gprinter");
        QString product = QStringLiteral("GP-80250");
        QString serial = QStringLiteral("SN0001");
        QString idVendor = QStringLiteral("0471");
        QString idProduct = QStringLiteral("0055");
        QString port = QStringLiteral("1-1.2");
    };

    FakeUsbPrinterTree() = default;
    ~FakeUsbPrinterTree()
    {
        for (auto &[node, fd] : _readers)
            ::close(fd);
    }

    QString sysRoot() const { return _dir.path() + QStringLiteral("/sys"); }
    QString devRoot() const { return _dir.path() + QStringLiteral("/dev"); }
    QString devPath(int n) const { return devRoot() + QStringLiteral("/usb/lp") + QString::number(n); }

    // Adds printer lpN; false when the tree could not be made.
    bool add(int n, const Printer &p)
    {
        const QString usbDir = sysRoot() + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/") + p.port;
        const QString iface = usbDir + u'/' + p.port + QStringLiteral(":1.0");
        const QString node = QStringLiteral("lp") + QString::number(n);
        if (!QDir().mkpath(iface + QStringLiteral("/usbmisc/") + node))
            return false;
        auto put = [&](const char *name, const QString &value) {
            if (value.isNull())
                return true;
            QFile f(usbDir + u'/' + QLatin1String(name));
            return f.open(QIODevice::WriteOnly) && f.write(value.toUtf8() + '\n') > 0;
        };
        if (!put("manufacturer", p.manufacturer) || !put("product", p.product) || !put("serial", p.serial)
            || !put("idVendor", p.idVendor) || !put("idProduct", p.idProduct) || !put("bcdDevice", QStringLiteral("0100")))
            return false;
        const QString classDir = sysRoot() + QStringLiteral("/class/usbmisc/") + node;
        if (!QDir().mkpath(classDir) || !QFile::link(iface, classDir + QStringLiteral("/device")))
            return false;
        if (!QDir().mkpath(devRoot() + QStringLiteral("/usb")))
            return false;
        return ::mkfifo(QFile::encodeName(devPath(n)).constData(), 0600) == 0;
    }

    // Starts playing printer lpN: from now on it can be opened.
    bool openReader(int n)
    {
        const int fd = ::open(QFile::encodeName(devPath(n)).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        _readers[n] = fd;
        return true;
    }

    // Everything written to lpN so far.
    QByteArray received(int n)
    {
        auto it = _readers.find(n);
        if (it == _readers.end())
            return _bytes[n];
        char buf[8192];
        for (;;) {
            const ssize_t got = ::read(it->second, buf, sizeof buf);
            if (got > 0)
                _bytes[n].append(buf, got);
            else
                break;
        }
        return _bytes[n];
    }

    // Waits (real time) until lpN has received at least `size` bytes.
    bool waitFor(int n, qsizetype size, int ms = 30000)
    {
        return waitForEvents([&] { return received(n).size() >= size; }, ms);
    }

private:
    QTemporaryDir _dir;
    std::map<int, int> _readers;
    std::map<int, QByteArray> _bytes;
};

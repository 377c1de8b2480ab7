#include "pub/printer/usb/usb_printer_channel.h"

#include "pub/log/unset_seam_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace usb_channel {

class UnsetChannel final : public QuarnelChannel {
public:
    int connect(quint64, const QString &) override { return miss(); }
    int write(quint64, const QByteArray &) override { return miss(); }
    QList<QVariantMap> getUSBDeviceList() override
    {
        miss();
        return {};
    }
    int close(quint64) override { return miss(); }

private:
    static int miss()
    {
        UnsetSeamLog::once(QStringLiteral("QuarnelChannel"));
        return 0;
    }
};

UnsetChannel g_unset;
// Atomic because a channel may be installed on one thread while pool threads look it up.
std::atomic<QuarnelChannel *> g_channel{nullptr};
std::atomic<quint64> g_sessions{0};

QString attribute(const QString &dir, const char *name)
{
    // Reads at most 256 bytes and trims the newline that sysfs puts after a value. A file that
    // cannot be opened gives an empty string, which callers treat as "not known".
    QFile f(dir + u'/' + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(256)).trimmed();
}

// "00ff" becomes "255". Empty or non-hexadecimal text gives an empty string, which later keeps the
// key out of the device map.
QString hexToDecimal(const QString &hex)
{
    bool ok = false;
    const uint v = hex.toUInt(&ok, 16);
    return ok ? QString::number(v) : QString();
}

} // namespace usb_channel

using namespace usb_channel;

QuarnelChannel &QuarnelChannel::instance()
{
    // Loaded once, so an install between the test and the use cannot swap in a null pointer.
    QuarnelChannel *c = g_channel.load();
    return c ? *c : g_unset;
}

void QuarnelChannel::install(QuarnelChannel *channel) { g_channel.store(channel); }

// Ids start at 1, since the counter is raised before it is returned.
quint64 QuarnelChannel::newSession() { return ++g_sessions; }

UsbPrinterChannel::UsbPrinterChannel(QString sysfsRoot, QString devRoot)
    : _sysfsRoot(std::move(sysfsRoot)), _devRoot(std::move(devRoot))
{
    // A printer unplugged in the middle of a write must fail that write, not end the program.
    struct sigaction current {};
    // With the signal ignored, the write call returns an error instead and the job is reported as
    // failed. A handler the program has set itself is left in place.
    if (::sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGPIPE, SIG_IGN);
}

UsbPrinterChannel::~UsbPrinterChannel()
{
    std::lock_guard lock(_mutex);
    for (const auto &[session, fd] : _open)
        ::close(fd);
    _open.clear();
}

void UsbPrinterChannel::setRoots(QString sysfsRoot, QString devRoot)
{
    std::lock_guard lock(_mutex);
    _sysfsRoot = std::move(sysfsRoot);
    _devRoot = std::move(devRoot);
}

QList<UsbPrinterChannel::Device> UsbPrinterChannel::devices() const
{
    QString sysfs;
    QString dev;
    {
        // The roots are copied under the lock so that the scan can run without it.
        std::lock_guard lock(_mutex);
        sysfs = _sysfsRoot;
        dev = _devRoot;
    }
    // Admits lp0 to lp999. Other nodes of the usbmisc class are not printers, and the accepted
    // name goes straight into the device path.
    static const QRegularExpression lpName(QStringLiteral("^lp[0-9]{1,3}$"));
    QList<Device> out;
    const QDir classDir(sysfs + QStringLiteral("/class/usbmisc"));
    const QStringList entries = classDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &node : entries) {
        if (!lpName.match(node).hasMatch())
            continue;
        // <class>/lpN/device is the printer's USB interface; its parent holds the device's
        // descriptors, and the parent's folder name is the port path ("1-1.2").
        const QString iface = QFileInfo(classDir.filePath(node) + QStringLiteral("/device")).canonicalFilePath();
        // The link no longer resolves, for instance because the printer was unplugged during the
        // scan.
        if (iface.isEmpty())
            continue;
        const QString usbDir = QFileInfo(iface).absolutePath();
        Device d;
        d.node = node;
        d.devPath = dev + QStringLiteral("/usb/") + node;
        d.portPath = QFileInfo(usbDir).fileName();
        d.manufacturer = attribute(usbDir, "manufacturer");
        d.product = attribute(usbDir, "product");
        d.serial = attribute(usbDir, "serial");
        d.vendorId = hexToDecimal(attribute(usbDir, "idVendor"));
        d.productId = hexToDecimal(attribute(usbDir, "idProduct"));
        d.version = attribute(usbDir, "bcdDevice");
        // A product "P80" without maker or serial on port 1-1.2 is named "P80 1-1.2"; with neither
        // maker nor product it is "USB Printer 1-1.2". connect compares the whole name, so
        // changing this format invalidates names stored elsewhere, and a printer without a serial
        // gets a new name when it moves to another port.
        QStringList parts;
        for (const QString &p : {d.manufacturer, d.product})
            if (!p.isEmpty())
                parts.append(p);
        if (parts.isEmpty())
            parts.append(QStringLiteral("USB Printer"));
        parts.append(d.serial.isEmpty() ? d.portPath : d.serial);
        d.name = parts.join(u' ');
        out.append(d);
    }
    return out;
}

QList<QVariantMap> UsbPrinterChannel::getUSBDeviceList()
{
    // Keys whose value is unknown are left out, so readers must expect them to be missing.
    // "deviceSn" is the exception: it falls back to the port path.
    QList<QVariantMap> out;
    for (const Device &d : devices()) {
        QVariantMap m;
        m.insert(QStringLiteral("name"), d.name);
        m.insert(QStringLiteral("deviceSn"), d.serial.isEmpty() ? d.portPath : d.serial);
        if (!d.vendorId.isEmpty())
            m.insert(QStringLiteral("vendorId"), d.vendorId);
        if (!d.productId.isEmpty())
            m.insert(QStringLiteral("productId"), d.productId);
        if (!d.product.isEmpty()) {
            m.insert(QStringLiteral("productName"), d.product);
            m.insert(QStringLiteral("model"), d.product);
        }
        if (!d.manufacturer.isEmpty())
            m.insert(QStringLiteral("manufacturer"), d.manufacturer);
        if (!d.serial.isEmpty())
            m.insert(QStringLiteral("serialNumber"), d.serial);
        if (!d.version.isEmpty())
            m.insert(QStringLiteral("version"), d.version);
        m.insert(QStringLiteral("default"), false);
        // Tells whether this process may write to the node, not whether the printer is switched on
        // or has paper.
        m.insert(QStringLiteral("available"), ::access(QFile::encodeName(d.devPath).constData(), W_OK) == 0);
        out.append(m);
    }
    return out;
}

int UsbPrinterChannel::connect(quint64 session, const QString &name)
{
    if (name.isEmpty())
        return 0;
    QString path;
    for (const Device &d : devices())
        if (d.name == name) {
            path = d.devPath;
            break;
        }
    if (path.isEmpty())
        return 0;
    // Non-blocking mode leaves the waiting to poll and its time-out in write. O_NOFOLLOW refuses a
    // symbolic link in place of the node, and O_CLOEXEC keeps the descriptor out of programs
    // started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return 0;
    struct stat st {};
    // A printer node is a character device (a FIFO stands in for one in tests), never a file.
    if (::fstat(fd, &st) != 0 || !(S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        ::close(fd);
        return 0;
    }
    std::lock_guard lock(_mutex);
    // Closes the descriptor the session held before; overwriting the map entry alone would leak
    // it.
    closeLocked(session);
    _open[session] = fd;
    return 1;
}

int UsbPrinterChannel::write(quint64 session, const QByteArray &data)
{
    if (data.isEmpty())
        return 0;
    int fd = -1;
    int timeoutMs = 0;
    {
        std::lock_guard lock(_mutex);
        const auto it = _open.find(session);
        if (it == _open.end())
            return 0;
        fd = it->second;
        timeoutMs = _writeTimeoutMs;
    }
    qsizetype done = 0;
    while (done < data.size()) {
        pollfd p{fd, POLLOUT, 0};
        // The time-out covers one wait, not the whole job: it starts anew after each partial
        // write, so a slow printer that keeps taking bytes is not given up.
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero means the time-out ran out. Bytes handed over earlier cannot be taken back, so a
        // failed write may still have printed something.
        if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            return 0;
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return 0;
        }
        // The device may take less than offered: if it accepts 4096 of 5000 bytes, the next round
        // offers 904 from offset 4096.
        done += n;
    }
    return 1;
}

// The caller must hold _mutex. It is not recursive, so connect uses this method and not close,
// which would lock again. A session with nothing open gives 0, which lets an object that did not
// connect still close in its destructor.
int UsbPrinterChannel::closeLocked(quint64 session)
{
    const auto it = _open.find(session);
    if (it == _open.end())
        return 0;
    ::close(it->second);
    _open.erase(it);
    return 1;
}

int UsbPrinterChannel::close(quint64 session)
{
    std::lock_guard lock(_mutex);
    return closeLocked(session);
}

SeamEntries QuarnelChannel::seamEntries()
{
    return {{QStringLiteral("QuarnelChannel"), g_channel.load() != nullptr}};
}

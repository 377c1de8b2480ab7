/*
 * Translates the port names offered to users into device paths. devicePath first checks the name
 * against the built-in scheme, then lets a configured mapping replace the default, provided
 * isTerminalDevice accepts it. availablePorts runs each name through the same path and keeps those
 * whose device exists.
 */
#include "module/peripheral/serial/serial_port_names.h"

#include "pub/log/log_work.h"
#include "utils/deployment_config.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::optional<QString> serialDefaultPath(const QString &name)
{
    bool ok = false;
    if (name.startsWith(QLatin1String("COM"))) {
        // An empty or non-numeric tail leaves ok false. "COM10" gives /dev/ttyS9, while "COM0" and
        // "COM11" give none.
        const int n = name.mid(3).toInt(&ok);
        if (ok && n >= 1 && n <= 10)
            return QStringLiteral("/dev/ttyS%1").arg(n - 1);
    } else if (name.startsWith(QLatin1String("LP"))) {
        const int n = name.mid(2).toInt(&ok);
        if (ok && n >= 1 && n <= 3)
            return QStringLiteral("/dev/ttyUSB%1").arg(n - 1);
    }
    return std::nullopt;
}
} // namespace

const QStringList &SerialPortNames::all()
{
    static const QStringList names = [] {
        QStringList list;
        for (int i = 1; i <= 10; ++i)
            list << QStringLiteral("COM%1").arg(i);
        for (int i = 1; i <= 3; ++i)
            list << QStringLiteral("LP%1").arg(i);
        return list;
    }();
    return names;
}

bool SerialPortNames::isTerminalDevice(const QString &path)
{
    // Links and ".." are resolved before the prefix test, so a link elsewhere that leads to
    // /dev/ttyUSB0 passes and "/dev/../etc/x" does not. A path that does not exist resolves to an
    // empty text.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty() || !resolved.startsWith(QLatin1String("/dev/")))
        return false;
    struct stat st {};
    const QByteArray native = resolved.toLocal8Bit();
    if (::stat(native.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    // A character device that is no terminal (a disk, /dev/null, /dev/mem) is never opened as a port.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // A device this process may not open counts as no terminal. O_NONBLOCK above keeps the open
    // from waiting for a carrier, and O_NOCTTY keeps the port from becoming the controlling
    // terminal.
    if (fd < 0)
        return false;
    const bool tty = ::isatty(fd) == 1;
    ::close(fd);
    return tty;
}

std::optional<QString> SerialPortNames::devicePath(const QString &name)
{
    // Doubles as the check that the name is known, so a mapping for a name outside the scheme has
    // no effect.
    const std::optional<QString> fallback = serialDefaultPath(name);
    if (!fallback)
        return std::nullopt;
    const QString key = QStringLiteral("serial/") + name;
    DeploymentConfig &config = DeploymentConfig::instance();
    if (!config.contains(key))
        return fallback;
    const QString mapped = config.value(key).trimmed();
    if (!isTerminalDevice(mapped)) {
        // Logged every time it is asked: the path is the shop's own setting, not outside data.
        LogWork::writeLog(QStringLiteral("串口映射无效，已忽略: ") + name + QStringLiteral(" -> ") + mapped,
                          LogErrorType::electronicScale);
        // The default is not used instead: a mistyped mapping then leaves the port without a
        // device rather than quietly reaching a different one.
        return std::nullopt;
    }
    // Returned as configured, not resolved, so a link is followed anew at each open.
    return mapped;
}

QStringList SerialPortNames::availablePorts()
{
    QStringList present;
    for (const QString &name : all()) {
        const std::optional<QString> path = devicePath(name);
        if (path && QFileInfo::exists(*path))
            present << name;
    }
    return present;
}

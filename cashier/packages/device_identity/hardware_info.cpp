#include "packages/device_identity/hardware_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSysInfo>
#include <QThread>

#include <sys/sysinfo.h>
#include <sys/utsname.h>

namespace {

// Lower-cased, every whitespace character removed: the form the serials are compared in.
QString normalised(const QString &raw)
{
    QString out;
    for (const QChar ch : raw.toLower())
        if (!ch.isSpace())
            out += ch;
    return out;
}

} // namespace

LinuxHardwareInfo::LinuxHardwareInfo(QString root)
    : _root(std::move(root))
{
}

QString LinuxHardwareInfo::path(const QString &relative) const { return QDir(_root).filePath(relative); }

QString LinuxHardwareInfo::readSmallFile(const QString &relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Identity sources are tiny; never read more than a few kilobytes of anything.
    return QString::fromUtf8(file.read(64 * 1024));
}

QHash<QString, QString> LinuxHardwareInfo::parseOsRelease(const QString &text)
{
    QHash<QString, QString> values;
    for (const QString &rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        QString value = line.mid(eq + 1).trimmed();
        if (value.size() >= 2 && (value.startsWith(u'"') || value.startsWith(u'\'')) && value.endsWith(value[0]))
            value = value.mid(1, value.size() - 2);
        values.insert(line.left(eq), value);
    }
    return values;
}

std::expected<SystemInfo, QString> LinuxHardwareInfo::systemInfo()
{
    QString osRelease = readSmallFile(QStringLiteral("etc/os-release"));
    if (osRelease.isEmpty())
        osRelease = readSmallFile(QStringLiteral("usr/lib/os-release"));
    if (osRelease.isEmpty())
        return std::unexpected(QStringLiteral("无法读取 os-release"));
    const auto release = parseOsRelease(osRelease);

    SystemInfo info;
    info.productName = release.value(QStringLiteral("PRETTY_NAME"), release.value(QStringLiteral("NAME")));
    info.productId = release.value(QStringLiteral("ID"));
    if (const QString version = release.value(QStringLiteral("VERSION_ID")); !version.isEmpty())
        info.productId += u'-' + version;
    info.machineId = readSmallFile(QStringLiteral("etc/machine-id")).trimmed();
    // The machine id file is written once when the system is installed.
    const QFileInfo machineIdFile(path(QStringLiteral("etc/machine-id")));
    if (machineIdFile.exists()) {
        QDateTime born = machineIdFile.birthTime();
        if (!born.isValid())
            born = machineIdFile.lastModified();
        if (born.isValid())
            info.installDate = born.toLocalTime();
    }
    info.numberOfCores = QThread::idealThreadCount();

    struct sysinfo si {};
    if (::sysinfo(&si) == 0)
        info.systemMemoryInMegabytes = static_cast<qint64>(si.totalram) * si.mem_unit / 1024 / 1024;

    struct utsname uts {};
    if (::uname(&uts) == 0) {
        info.platformName = QString::fromUtf8(uts.sysname);
        info.buildNumber = QString::fromUtf8(uts.release);
        info.majorVersion = info.buildNumber.section(u'.', 0, 0);
    }
    return info;
}

QString LinuxHardwareInfo::hardwareValue(HardwareValue value)
{
    switch (value) {
    case HardwareValue::baseboardSerial:
        return normalised(readSmallFile(QStringLiteral("sys/class/dmi/id/board_serial")));
    case HardwareValue::systemUuid:
        return normalised(readSmallFile(QStringLiteral("sys/class/dmi/id/product_uuid")));
    case HardwareValue::processorId: {
        // Some processors (ARM boards) publish a serial; x86 processors do not.
        for (const QString &line : readSmallFile(QStringLiteral("proc/cpuinfo")).split(u'\n'))
            if (line.startsWith(QStringLiteral("Serial")))
                return normalised(line.section(u':', 1));
        return QString();
    }
    case HardwareValue::diskSerial: {
        const QDir block(path(QStringLiteral("sys/block")));
        const QStringList disks = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &disk : disks) {
            if (disk.startsWith(QStringLiteral("loop")) || disk.startsWith(QStringLiteral("ram"))
                || disk.startsWith(QStringLiteral("zram")) || disk.startsWith(QStringLiteral("dm-")))
                continue;
            for (const QString &name : {QStringLiteral("device/serial"), QStringLiteral("device/wwid")}) {
                const QString serial = normalised(readSmallFile(QStringLiteral("sys/block/") + disk + u'/' + name));
                if (!serial.isEmpty())
                    return serial;
            }
        }
        return QString();
    }
    case HardwareValue::osSerial:
        return normalised(readSmallFile(QStringLiteral("etc/machine-id")));
    }
    return QString();
}

QString LinuxHardwareInfo::platformUniqueId()
{
    if (_root != QStringLiteral("/"))
        return normalised(readSmallFile(QStringLiteral("etc/machine-id")));
    return QString::fromLatin1(QSysInfo::machineUniqueId());
}

#include "packages/device_identity/identity_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString IdentityFiles::filePath(const QString &folder, const QString &name) { return QDir(folder).filePath(name); }

std::expected<QString, QString> IdentityFiles::read(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(file.errorString());
    return QString::fromUtf8(bytes);
}

std::expected<void, QString> IdentityFiles::write(const QString &path, const QString &content)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return std::unexpected(QStringLiteral("无法创建目录 ") + info.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(file.errorString());
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = content.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return std::unexpected(file.errorString());
    }
    if (!file.commit())
        return std::unexpected(file.errorString());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

QString IdentityFiles::migrate(const QString &oldPath, const QString &newPath)
{
    if (QFileInfo::exists(newPath)) {
        if (auto content = read(newPath))
            return *content;
    } else {
        const auto old = read(oldPath);
        if (!old || old->isEmpty())
            return QString();
        if (write(newPath, *old))
            return *old;
    }
    const auto old = read(oldPath);
    return old ? *old : QString();
}

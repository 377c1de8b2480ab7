#include "packages/device_identity/identity_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "utils/file_utils.h"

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
    return FileUtils::writeFileAtomically(path, content.toUtf8(), true);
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

/*
 * Manages the files in the application's support directory: it resolves names, reads and
 * atomically replaces files, carries an old file's content to a new path, and lists, zips and
 * deletes logs and dumps. zipFiles packs what getFileList selects, and migrateFile writes through
 * writeFileAtomically. The coroutines wait on nothing outside this class, so their disk work runs
 * on the calling thread. Failures come back as an error text, an empty result or a log line,
 * depending on the method.
 */
#include "utils/file_utils.h"

#include "launch/launch_names.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

FileUtils *FileUtils::_ins = nullptr;

namespace {

// Looks for the ending anywhere in the name, so a rotated "app.log.1" counts too.
bool isLogOrDump(const QFileInfo &file)
{
    const QString name = file.fileName();
    return name.contains(QLatin1String(".log")) || name.contains(QLatin1String(".dmp"));
}

// Lists the directory's own files, hidden ones included, without entering subfolders. The order is
// unspecified; getFileList sorts for itself.
QFileInfoList supportDirFiles()
{
    QDir dir(FileUtils::supportDirPath());
    return dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
}

// ok separates a file that cannot be opened from one that is empty; both return empty bytes.
QByteArray readAllBytes(const QString &path, bool *ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        return {};
    }
    *ok = true;
    return f.readAll();
}

} // namespace

FileUtils &FileUtils::instance()
{
    if (!_ins)
        _ins = new FileUtils();
    return *_ins;
}

QString FileUtils::supportDirPath() { return LaunchNames::supportDirPath(); }

qint64 FileUtils::ageInDays(const QFileInfo &file)
{
    const qint64 changed = file.lastModified().toMSecsSinceEpoch();
    const qint64 elapsed = AppClock::currentMSecsSinceEpoch() - changed;
    // Integer division keeps completed days only: a file changed 3 days and 23 hours ago has age
    // 3.
    return elapsed / (24LL * 3600 * 1000);
}

std::expected<void, QString> FileUtils::writeFileAtomically(const QString &path, const QByteArray &data,
                                                            bool ownerOnly)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return std::unexpected(QStringLiteral("无法创建目录: ") + info.absolutePath());
    // The data goes to a temporary file, and the target keeps its old content until commit renames
    // over it.
    QSaveFile file(path);
    // Unbuffered, so that a write the disk refuses (a full disk) fails here and is not lost in a
    // buffer flushed at commit, where Qt 6.4 does not notice the failure and renames a short file
    // over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return std::unexpected(file.errorString());
    // Done while the temporary file is still empty, so the restriction comes before the first
    // byte.
    if (ownerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const auto giveUp = [&file](const QString &error) {
        file.cancelWriting();
        return std::unexpected(error);
    };
    if (file.write(data) != data.size() || file.error() != QFileDevice::NoError)
        return giveUp(file.errorString());
    // The content is on disk before the rename makes it the file.
    if (::fsync(file.handle()) != 0) {
        // errno is saved at once, because the calls that follow may overwrite it.
        const int error = errno;
        return giveUp(QStringLiteral("fsync: ") + QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!file.commit())
        return std::unexpected(file.errorString());
    if (ownerOnly)
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // And the rename itself reaches the disk.
    const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the directory is best effort. The new file is already in place, so a failure here is
    // not reported.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

QCoro::Task<QString> FileUtils::getLocalSupportDir()
{
    co_return supportDirPath();
}

// Only builds the path; unlike fileOf, it creates nothing.
QCoro::Task<QFileInfo> FileUtils::getLocalSupportFile(QString name)
{
    co_return QFileInfo(supportDirPath() + QLatin1Char('/') + name);
}

QCoro::Task<std::optional<QFileInfo>> FileUtils::getFile(QString name) { co_return fileOf(name); }

// Gives the file of that name, creating it empty, with its folders, when it does not exist. None
// means that the name was refused or the creation failed.
std::optional<QFileInfo> FileUtils::fileOf(const QString &name)
{
    const QString dirPath = supportDirPath();
    if (dirPath.isEmpty() || name.isEmpty())
        return std::nullopt;
    // cleanPath resolves ".." in the text before the prefix test: "a/../b.json" becomes "b.json"
    // in the directory and passes, while "../b.json" lands outside and is refused. The slash in
    // the prefix keeps out a sibling folder whose name merely starts the same.
    const QString path = QDir::cleanPath(dirPath + QLatin1Char('/') + name);
    // The name is relative to the support directory and must stay inside it.
    if (!path.startsWith(QDir::cleanPath(dirPath) + QLatin1Char('/')))
        return std::nullopt;
    QFileInfo info(path);
    if (!info.exists()) {
        if (!QDir().mkpath(info.absolutePath()))
            return std::nullopt;
        QFile f(path);
        // Append keeps the open from truncating a file that appeared after the existence check.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return std::nullopt;
        f.close();
        // QFileInfo caches what it read, so without the refresh it would still report the file as
        // missing.
        info.refresh();
    }
    return info;
}

// A file that cannot be opened reads as empty text, so the caller cannot tell it from an empty
// file.
QCoro::Task<QString> FileUtils::readString(QFileInfo file)
{
    bool ok = false;
    const QByteArray bytes = readAllBytes(file.absoluteFilePath(), &ok);
    co_return ok ? QString::fromUtf8(bytes) : QString();
}

QCoro::Task<QString> FileUtils::getCashierRoamingPath()
{
    // USERPROFILE is a Windows variable; where it is not set, the support directory is the answer.
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty())
        co_return QDir::cleanPath(profile + QStringLiteral("/AppData/Roaming/cashier"));
    co_return supportDirPath();
}

QCoro::Task<QString> FileUtils::migrateFile(QFileInfo oldFile, QFileInfo newFile)
{
    const QString newPath = newFile.absoluteFilePath();
    // An existing new file wins and the old one is not consulted, even when the new one is empty
    // or cannot be opened. This makes repeated calls harmless to newer content.
    if (QFileInfo::exists(newPath)) {
        bool ok = false;
        const QByteArray bytes = readAllBytes(newPath, &ok);
        co_return ok ? QString::fromUtf8(bytes) : QString();
    }
    bool ok = false;
    const QByteArray old = readAllBytes(oldFile.absoluteFilePath(), &ok);
    const QString oldText = ok ? QString::fromUtf8(old) : QString();
    // An empty or unreadable old file creates no new file, so a later call can still migrate. The
    // old file itself is left in place.
    if (oldText.isEmpty())
        co_return QString();
    // On failure the old text is still the answer: the caller loses nothing.
    const auto written = writeFileAtomically(newPath, old);
    if (!written)
        LogWork::writeExceptionLog(QStringLiteral("migrateFile:") + written.error());
    co_return oldText;
}

QCoro::Task<std::expected<QList<QFileInfo>, QString>> FileUtils::getFileList()
{
    const QString dirPath = supportDirPath();
    if (!QFileInfo(dirPath).isDir())
        co_return std::unexpected(QStringLiteral("目录不存在: ") + dirPath);
    QList<QFileInfo> files;
    for (const QFileInfo &file : supportDirFiles()) {
        // Ages 0 to 3 are listed, exactly those deleteLog keeps; from age 4 on, a file is left out
        // here and deleted there.
        if (isLogOrDump(file) && ageInDays(file) < 4)
            files.append(file);
    }
    // Oldest change first.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified().toMSecsSinceEpoch() < b.lastModified().toMSecsSinceEpoch();
    });
    co_return files;
}

// Has three outcomes: an error text, an empty optional when there is no recent log or dump, or the
// finished archive.
QCoro::Task<std::expected<std::optional<QFileInfo>, QString>> FileUtils::zipFiles(QString name)
{
    const auto list = co_await getFileList();
    if (!list)
        co_return std::unexpected(list.error());
    if (list->isEmpty())
        co_return std::optional<QFileInfo>();
    const QString archiveName = (name.isEmpty() ? QStringLiteral("logs") : name) + QStringLiteral(".zip");
    const QString path = supportDirPath() + QLatin1Char('/') + archiveName;
    if (QFileInfo::exists(path) && !QFile::remove(path))
        co_return std::unexpected(QStringLiteral("无法删除旧的压缩文件: ") + path);

    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t ze;
        // Without an archive there is no handle to ask for the message, so the code is turned into
        // text through a separate error object. The text is copied before zip_error_fini releases
        // it.
        zip_error_init_with_code(&ze, error);
        const QString text = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        co_return std::unexpected(text);
    }
    for (const QFileInfo &file : *list) {
        // Start 0 and length -1 take the whole file. A successful zip_file_add hands the source to
        // the archive; after a failed one it still belongs to this code and must be freed.
        zip_source_t *source = zip_source_file(archive, QFile::encodeName(file.absoluteFilePath()).constData(), 0, -1);
        if (!source || zip_file_add(archive, file.fileName().toUtf8().constData(), source,
                                    ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // Copied before zip_discard, which frees the archive that owns the message.
            const QString text = QString::fromUtf8(zip_strerror(archive));
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            co_return std::unexpected(text);
        }
    }
    // libzip reads the added files and writes the archive only here, so the sources must still
    // exist and read errors surface at this point. A failed close leaves the archive open, hence
    // the discard.
    if (zip_close(archive) < 0) {
        const QString text = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        co_return std::unexpected(text);
    }
    // The archive holds the log files; it is owner-only like them.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    co_return std::optional<QFileInfo>(QFileInfo(path));
}

// Deletes logs and dumps whatever their age. Only the last suffix counts here, so "app.log.1",
// which isLogOrDump accepts, stays.
QCoro::Task<> FileUtils::cleanLog()
{
    for (const QFileInfo &file : supportDirFiles()) {
        const QString suffix = file.suffix();
        if (suffix == QLatin1String("log") || suffix == QLatin1String("dmp"))
            QFile::remove(file.absoluteFilePath());
    }
    co_return;
}

QCoro::Task<> FileUtils::deleteLog()
{
    for (const QFileInfo &file : supportDirFiles()) {
        if (!isLogOrDump(file) || ageInDays(file) <= 3)
            continue;
        QFile f(file.absoluteFilePath());
        // The first file that cannot be removed ends the pass; the remaining ones wait for a later
        // call.
        if (!f.remove()) {
            LogWork::writeExceptionLog(QStringLiteral("deleteLog:") + f.errorString());
            co_return;
        }
    }
}

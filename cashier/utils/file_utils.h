#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>

#include <expected>
#include <optional>

// The file operations of the core services: files of the application support directory (log
// files, crash dumps, the log archive, the settings file), the roaming folder of the device
// identity files, a one-time move of a file's content, and the selection, archiving and clean-up
// of log and dump files for the log upload.
//
// The support directory is QStandardPaths::AppDataLocation (on Linux ~/.local/share/<org>/<app>).
// The roaming folder is %USERPROFILE%/AppData/Roaming/cashier when USERPROFILE is set and not
// empty, otherwise the support directory (which on Linux is the user's data folder of the
// program, ~/.local/share/cashier for the shipped program).
//
// A "log or dump file" is a file directly in the support directory whose name contains ".log" or
// ".dmp"; its age in whole days is the time since its last change divided by 24 hours, rounded
// down (measured on the program clock).
class FileUtils {
public:
    static FileUtils &instance();

    static QCoro::Task<QString> getLocalSupportDir();
    static QCoro::Task<QString> getPlatformPath() { return getLocalSupportDir(); }
    // The support directory's path, "/" and the name; nothing is created.
    static QCoro::Task<QFileInfo> getLocalSupportFile(QString name);
    // As getLocalSupportFile, but a missing file is created together with missing directories.
    // Any failure (including a name that would leave the support directory) gives none.
    static QCoro::Task<std::optional<QFileInfo>> getFile(QString name);
    // getFile at once, for a caller that cannot wait (the log writer).
    static std::optional<QFileInfo> fileOf(const QString &name);
    // The file's text (UTF-8), or empty text when the file does not exist or cannot be read.
    static QCoro::Task<QString> readString(QFileInfo file);
    static QCoro::Task<QString> getCashierRoamingPath();
    // Gives the new file's text when it exists; otherwise copies the old file's non-empty text to
    // the new file (creating its folder) and gives that text. The old file is left in place.
    static QCoro::Task<QString> migrateFile(QFileInfo oldFile, QFileInfo newFile);
    // The log and dump files younger than 4 whole days, oldest change first.
    static QCoro::Task<std::expected<QList<QFileInfo>, QString>> getFileList();
    // Archives getFileList() into "<support dir>/<name>.zip" ("logs.zip" without a name). No files:
    // none. A file-system or archive error is given to the caller.
    static QCoro::Task<std::expected<std::optional<QFileInfo>, QString>> zipFiles(QString name = QString());
    // After a successful upload: deletes every file of the support directory whose extension is
    // exactly ".log" or ".dmp".
    static QCoro::Task<> cleanLog();
    // Deletes log and dump files older than 3 whole days, one after the other; a failure ends the
    // sweep with an exception-log line.
    static QCoro::Task<> deleteLog();

    // Synchronous helpers shared by the settings store and the identity files.
    static QString supportDirPath();
    // Whole days since the file's last change, on the program clock.
    static qint64 ageInDays(const QFileInfo &file);
    // Writes `data` through a temporary file and a rename, so a crash leaves the old or the new
    // content, never a mix. With `ownerOnly` the file gets mode 0600.
    static std::expected<void, QString> writeFileAtomically(const QString &path, const QByteArray &data,
                                                            bool ownerOnly = true);

private:
    FileUtils() = default;
    static FileUtils *_ins;
};

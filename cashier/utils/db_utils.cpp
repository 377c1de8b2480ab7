/*
 * Keeps the first device id it is given: an id already in the roaming folder wins, then one from
 * the legacy folder, and only then is the new one written. File errors are logged and not reported
 * to the caller.
 */
#include "utils/db_utils.h"

#include "packages/device_identity/device_identity_environment.h"
#include "packages/device_identity/identity_files.h"
#include "pub/log/log_work.h"

#include <exception>

DBUtils &DBUtils::instance()
{
    static DBUtils utils;
    return utils;
}

QCoro::Task<QString> DBUtils::saveDeviceSN(QString deviceId)
{
    try {
        auto &env = DeviceIdentityEnvironment::current();
        const QString folder = co_await env.roamingFolder();
        const QString path = IdentityFiles::filePath(folder, fileName);
        // An empty file counts as no id. A read error is logged, and the search goes on with the
        // legacy folder.
        if (const auto content = IdentityFiles::read(path); content && !content->isEmpty())
            co_return *content;
        else if (!content)
            LogWork::writeExceptionLog(QStringLiteral("[saveDeviceSN Exception] Type: FileSystemException, Message: ")
                                       + content.error());

        // Has to precede the write, or a new id would take the place of one kept in the legacy
        // folder.
        const QString migrated = IdentityFiles::migrate(IdentityFiles::filePath(env.legacyFolder(), fileName), path);
        if (!migrated.isEmpty())
            co_return migrated;

        // A failed write also ends in empty text, so the caller cannot tell it from a successful
        // one.
        if (auto written = IdentityFiles::write(path, deviceId); !written)
            LogWork::writeExceptionLog(QStringLiteral("[saveDeviceSN SaveToNewPath Exception] Path: ") + folder
                                       + QStringLiteral(", Type: FileSystemException, Message: ") + written.error());
        co_return QString();
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("cacheDeviceSn error:") + QString::fromUtf8(e.what()), LogErrorType::sn);
        co_return QString();
    }
}

#include "pub/log/unset_seam_log.h"

#include "pub/log/log_work.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

// The same line as a warning of its own category, so that whoever watches the program's messages
// (the screen tests, which fail on it as on a QML warning) sees a seam still on its default.
Q_LOGGING_CATEGORY(lcUnsetSeam, "cashier.unsetSeam")

namespace {
QMutex g_lock;
QSet<QString> &reportedSeams()
{
    static QSet<QString> seams;
    return seams;
}
} // namespace

void UnsetSeamLog::once(const QString &seam)
{
    {
        QMutexLocker lock(&g_lock);
        if (reportedSeams().contains(seam))
            return;
        reportedSeams().insert(seam);
    }
    const QString line = QStringLiteral("未安装: ") + seam + QStringLiteral("，使用默认实现");
    LogWork::writeLog(line, LogErrorType::exceptionError);
    qCWarning(lcUnsetSeam).noquote() << line;
}

bool UnsetSeamLog::reported(const QString &seam)
{
    QMutexLocker lock(&g_lock);
    return reportedSeams().contains(seam);
}

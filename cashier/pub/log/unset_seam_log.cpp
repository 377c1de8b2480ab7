#include "pub/log/unset_seam_log.h"

#include "pub/log/log_work.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QSet>

#include <atomic>

// The same line as a warning of its own category, so that whoever watches the program's messages
// (the flow tests, which fail on it as on a QML warning) sees a seam still on its default.
Q_LOGGING_CATEGORY(lcUnsetSeam, "cashier.unsetSeam")

namespace {
std::atomic_bool g_programWired{false};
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
    if (g_programWired)
        qCWarning(lcUnsetSeam).noquote() << line;
}

void UnsetSeamLog::setProgramWired() { g_programWired = true; }

bool UnsetSeamLog::reported(const QString &seam)
{
    QMutexLocker lock(&g_lock);
    return reportedSeams().contains(seam);
}

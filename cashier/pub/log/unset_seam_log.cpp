#include "pub/log/unset_seam_log.h"

#include "pub/log/log_work.h"

#include <QMutex>
#include <QSet>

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
    LogWork::writeLog(QStringLiteral("未安装: ") + seam + QStringLiteral("，使用默认实现"), LogErrorType::exceptionError);
}

bool UnsetSeamLog::reported(const QString &seam)
{
    QMutexLocker lock(&g_lock);
    return reportedSeams().contains(seam);
}

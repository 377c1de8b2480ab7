#include "pub/log/log_work.h"

#include "pub/log/log_config.h"
#include "pub/log/log_helper.h"
#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QThread>

namespace {
// The writer lives on the UI thread. A call from another thread (the printer workers log too) is
// handed over to it; true when the call was handed over.
bool handedToUiThread(std::function<void()> call)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return false;
    QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
    return true;
}
} // namespace

LogWork &LogWork::instance()
{
    static LogWork work;
    return work;
}

QCoro::Task<> LogWork::writeLogAsync(QString text, LogErrorType logType, QString fileName,
                                     std::optional<LogWorkTimeType> timeType)
{
    if (timeType || text.isEmpty())
        co_return;
    LogConfig &config = LogConfig::instance();
    const QString entry = config.flattenedLog(text);
    const QString header = config.getBaseInfo();
    std::optional<QString> name;
    if (!fileName.isEmpty())
        name = fileName;
    co_await LogHelper::instance().writeLog(header, name, entry, logType);
}

void LogWork::writeLog(const QString &text, LogErrorType logType, const QString &fileName,
                       std::optional<LogWorkTimeType> timeType)
{
    if (timeType || text.isEmpty())
        return;
    if (handedToUiThread([text, logType, fileName] { writeLog(text, logType, fileName); }))
        return;
    // Callers do not wait; the task runs on by itself.
    writeLogAsync(text, logType, fileName, timeType);
}

QCoro::Task<> LogWork::writeExceptionLogAsync(QString text)
{
    if (text.isEmpty())
        co_return;
    co_await LogHelper::instance().writeImmediateLog(LogHelper::exceptionFileName(AppClock::now().date()), text);
}

void LogWork::writeExceptionLog(const QString &text)
{
    if (text.isEmpty())
        return;
    if (handedToUiThread([text] { writeExceptionLog(text); }))
        return;
    writeExceptionLogAsync(text);
}

void LogWork::changeNetState(const QString &text) { writeLog(text, LogErrorType::netError); }

#include "pub/log/log_work.h"

#include <QDebug>

// Minimal writer: entries go to the console until the file writer lands.
LogWork &LogWork::instance()
{
    static LogWork work;
    return work;
}

void LogWork::writeLog(const QString &text, LogErrorType logType, const QString &fileName,
                       std::optional<LogWorkTimeType> timeType)
{
    if (timeType || text.isEmpty())
        return;
    qDebug().noquote() << "[" + LogErrorTypeValue::name(logType) + "]" << fileName << text;
}

void LogWork::writeExceptionLog(const QString &text)
{
    if (!text.isEmpty())
        qWarning().noquote() << "[exception]" << text;
}

void LogWork::changeNetState(const QString &text) { writeLog(text, LogErrorType::netError); }

#pragma once

#include "pub/log/log_error_type.h"

#include <QString>
#include <QCoro/QCoroTask>
#include <optional>

// The one way into the log files. Every caller logs through LogWork::writeLog with a log type.
// Secrets (tokens, passwords, keys) never reach a log; payment and voucher codes are masked.
//
// Files live in the application support directory (FileUtils), one per day and log type:
// "yyyy-MM-dd" + tag + ".log", or "yyyy-MM-dd-" + name + tag + ".log" when a name is given, and
// "yyyy-MM-dd-exception.log" for writeExceptionLog. Failures never reach the caller.
class LogWork {
public:
    static LogWork &instance();

    // Queues one entry under `logType`; `fileName` is an optional name part of the file (one file
    // per device, for example). An entry that carries a `timeType` is not written.
    static void writeLog(const QString &text, LogErrorType logType = LogErrorType::netError,
                         const QString &fileName = QString(),
                         std::optional<LogWorkTimeType> timeType = std::nullopt);
    // As writeLog; completes once the entry is queued (or written, when it filled a batch).
    static QCoro::Task<> writeLogAsync(QString text, LogErrorType logType = LogErrorType::netError,
                                       QString fileName = QString(),
                                       std::optional<LogWorkTimeType> timeType = std::nullopt);
    // Writes one entry at once to the day's exception file.
    static void writeExceptionLog(const QString &text);
    static QCoro::Task<> writeExceptionLogAsync(QString text);
    // Network state changes, under netError.
    static void changeNetState(const QString &text);

    // Writes out everything logged so far, then mails the logs (LogHelper::upLoadedLog).
    static QCoro::Task<bool> upLoadedLog(bool isToast = true);
    // The upload asked for by the server over MQTT: no toasts, and at most one per
    // remoteUploadIntervalMs; a request inside that window is logged and dropped (answers false).
    static QCoro::Task<bool> upLoadedLogFromRemote();
    static constexpr qint64 remoteUploadIntervalMs = 10 * 60 * 1000;
    // Forgets the last remote upload (tests).
    static void _resetRemoteUploadWindow();
};

// The process's LogWork.
inline LogWork &logWork() { return LogWork::instance(); }

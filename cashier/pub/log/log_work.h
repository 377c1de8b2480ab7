#pragma once

#include "pub/log/log_error_type.h"

#include <QString>
#include <optional>

// The one way into the log files. Every caller logs through LogWork::writeLog with a log type.
// Secrets (tokens, passwords, keys) never reach a log; payment and voucher codes are masked.
class LogWork {
public:
    static LogWork &instance();

    // Queues one entry under `logType`; `fileName` is an optional name part of the file (one file
    // per device, for example). An entry that carries a `timeType` is not written.
    static void writeLog(const QString &text, LogErrorType logType = LogErrorType::netError,
                         const QString &fileName = QString(),
                         std::optional<LogWorkTimeType> timeType = std::nullopt);
    // Writes one entry at once to the day's exception file.
    static void writeExceptionLog(const QString &text);
    // Network state changes, under netError.
    static void changeNetState(const QString &text);
};

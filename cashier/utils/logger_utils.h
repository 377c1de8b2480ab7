#pragma once

#include <QString>

// Debug output on the console only; it never writes to the log files (use LogWork for those).
class LoggerUtils {
public:
    static LoggerUtils &instance();

    void d(const QString &message) const;
    void i(const QString &message) const;
    void w(const QString &message) const;
    void e(const QString &message) const;

private:
    LoggerUtils() = default;
    static LoggerUtils *_instance;
};

LoggerUtils &logger();

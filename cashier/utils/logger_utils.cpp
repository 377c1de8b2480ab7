/*
 * Prints messages to Qt's message log in a small frame with level and time; the four methods
 * differ only in label and Qt severity.
 */
#include "utils/logger_utils.h"

#include "utils/app_clock.h"

#include <QDebug>

LoggerUtils *LoggerUtils::_instance = nullptr;

LoggerUtils &LoggerUtils::instance()
{
    if (!_instance)
        _instance = new LoggerUtils();
    return *_instance;
}

LoggerUtils &logger() { return LoggerUtils::instance(); }

namespace {
// "┌ LEVEL time" then the message lines each behind "│ ", closed by "└".
QString pretty(const char *level, const QString &message)
{
    QString out = QStringLiteral("┌ ") + QLatin1String(level) + QLatin1Char(' ')
        + AppClock::now().toString(QStringLiteral("HH:mm:ss.zzz")) + QLatin1Char('\n');
    // "a\nb" gives two framed lines; an empty message still gives one, since split() returns a
    // single empty part.
    for (const QString &line : message.split(QLatin1Char('\n')))
        out += QStringLiteral("│ ") + line + QLatin1Char('\n');
    return out + QStringLiteral("└");
}
} // namespace

// Without noquote() QDebug would put the text in quotes and escape its line breaks, flattening the
// frame into one line.
void LoggerUtils::d(const QString &message) const { qDebug().noquote() << pretty("DEBUG", message); }
void LoggerUtils::i(const QString &message) const { qInfo().noquote() << pretty("INFO", message); }
void LoggerUtils::w(const QString &message) const { qWarning().noquote() << pretty("WARN", message); }
void LoggerUtils::e(const QString &message) const { qCritical().noquote() << pretty("ERROR", message); }

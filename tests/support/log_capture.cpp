#include "log_capture.h"

#include <QtGlobal>

namespace {
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
int g_active = 0;

void handler(QtMsgType, const QMessageLogContext &, const QString &message) { g_lines.append(message); }
} // namespace

LogCapture::LogCapture()
{
    if (g_active++ == 0) {
        g_lines.clear();
        g_previous = qInstallMessageHandler(handler);
    }
}

LogCapture::~LogCapture()
{
    if (--g_active == 0)
        qInstallMessageHandler(g_previous);
}

QStringList LogCapture::lines() const { return g_lines; }

QStringList LogCapture::matching(const QString &text) const
{
    QStringList out;
    for (const QString &line : g_lines)
        if (line.contains(text))
            out << line;
    return out;
}

void LogCapture::clear() { g_lines.clear(); }

#include "log_capture.h"

#include "pub/log/log_helper.h"
#include "utils/file_utils.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QtGlobal>

namespace {
QStringList g_lines;
QtMessageHandler g_previous = nullptr;
int g_active = 0;
QHash<QString, qint64> g_offsets; // log file -> its size when the capture began

void handler(QtMsgType, const QMessageLogContext &, const QString &message) { g_lines.append(message); }

QString logDir()
{
    QCoreApplication::processEvents();
    QCoro::waitFor(LogHelper::instance().flushAll());
    return QCoro::waitFor(FileUtils::getLocalSupportDir());
}

QFileInfoList logFiles()
{
    const QString dir = logDir();
    if (dir.isEmpty())
        return {};
    return QDir(dir).entryInfoList({QStringLiteral("*.log")}, QDir::Files);
}
} // namespace

LogCapture::LogCapture()
{
    if (g_active++ == 0) {
        g_lines.clear();
        g_offsets.clear();
        for (const QFileInfo &f : logFiles())
            g_offsets.insert(f.absoluteFilePath(), f.size());
        g_previous = qInstallMessageHandler(handler);
    }
}

LogCapture::~LogCapture()
{
    if (--g_active == 0)
        qInstallMessageHandler(g_previous);
}

QStringList LogCapture::lines() const
{
    QStringList out = g_lines;
    for (const QFileInfo &f : logFiles()) {
        QFile file(f.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.seek(g_offsets.value(f.absoluteFilePath(), 0));
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out << f.fileName() + QStringLiteral(": ") + line.trimmed();
    }
    return out;
}

QStringList LogCapture::matching(const QString &text) const
{
    QStringList out;
    for (const QString &line : lines())
        if (line.contains(text))
            out << line;
    return out;
}

void LogCapture::clear()
{
    g_lines.clear();
    for (const QFileInfo &f : logFiles())
        g_offsets.insert(f.absoluteFilePath(), f.size());
}

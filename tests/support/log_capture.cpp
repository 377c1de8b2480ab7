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
// Whether the capture's handler is in the chain (it stays there, below a later one, while that
// one is alive).
bool g_installed = false;
QHash<QString, qint64> g_offsets; // log file -> its size when the capture began

// Every message is kept and handed on to the handler below, so a QML harness alive under the
// capture still sees the warnings of its views.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The unset-seam warning mirrors a line the log file holds already: it is kept once.
    if (!context.category || qstrcmp(context.category, "cashier.unsetSeam") != 0)
        g_lines.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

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
        if (!g_installed) {
            g_previous = qInstallMessageHandler(handler);
            g_installed = true;
        }
    }
}

LogCapture::~LogCapture()
{
    if (--g_active != 0)
        return;
    // A handler installed after the capture (a QML harness) keeps its place: it hands messages on
    // to this one, which hands them on to the one below.
    const QtMessageHandler top = qInstallMessageHandler(g_previous);
    if (top == &handler) {
        g_previous = nullptr;
        g_installed = false;
    } else {
        qInstallMessageHandler(top);
    }
}

QStringList LogCapture::lines() const
{
    QStringList out = g_lines;
    for (const QFileInfo &f : logFiles()) {
        QFile file(f.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A file smaller than when the capture began was rotated meanwhile: all of it is new.
        const qint64 offset = g_offsets.value(f.absoluteFilePath(), 0);
        file.seek(offset <= f.size() ? offset : 0);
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

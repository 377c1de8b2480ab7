#include "net/httpdns/http_dns_log.h"

#include "utils/app_clock.h"
#include "utils/file_utils.h"

#include <QDebug>
#include <QFile>

#include <deque>
#include <memory>

namespace {

struct LogItem {
    QString time;
    QString message;
    QDateTime dateTime;
};

struct LogState {
    std::deque<LogItem> queue;
    bool processing = false;
    QString date;
    std::unique_ptr<QFile> file;
};

LogState &state()
{
    static LogState s;
    return s;
}

QCoro::Task<> processLogQueue()
{
    LogState &s = state();
    if (s.processing)
        co_return;
    s.processing = true;
    while (!s.queue.empty()) {
        const LogItem item = std::move(s.queue.front());
        s.queue.pop_front();
        const QString date = item.dateTime.toString(QStringLiteral("yyyy-MM-dd"));
        if (date != s.date || !s.file) {
            s.date = date;
            s.file.reset();
            const auto info = co_await FileUtils::getFile(httpdns::logFileName(item.dateTime.date()));
            if (info) {
                auto file = std::make_unique<QFile>(info->absoluteFilePath());
                if (file->open(QIODevice::Append | QIODevice::WriteOnly))
                    s.file = std::move(file);
                else
                    qDebug().noquote() << QStringLiteral("HTTPDNS日志写入失败: ") + file->errorString();
            }
        }
        if (!s.file)
            continue;
        const QByteArray line = (item.time + QStringLiteral("：") + item.message + QStringLiteral(" \n")).toUtf8();
        if (s.file->write(line) != line.size() || !s.file->flush())
            qDebug().noquote() << QStringLiteral("HTTPDNS日志写入失败: ") + s.file->errorString();
    }
    s.processing = false;
}

} // namespace

namespace httpdns {

QString logFileName(const QDate &date)
{
    return QStringLiteral("httpdns_") + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log");
}

bool logPending() { return state().processing || !state().queue.empty(); }

void resetLogForTests()
{
    LogState &s = state();
    s.queue.clear();
    s.file.reset();
    s.date.clear();
}

} // namespace httpdns

void writeHttpDnsLog(const QString &message)
{
    const QDateTime now = AppClock::now();
    state().queue.push_back({now.toString(QStringLiteral("HH:mm:ss")), message, now});
    if (!state().processing)
        processLogQueue();
}

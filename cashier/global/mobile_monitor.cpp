/*
 * Sorts error texts by the phrases they contain, on two paths. Qt's messages reach filterHandler,
 * which drops what filterFrameworkError recognises and passes on the others. Uncaught errors reach
 * handleUncaughtError, which asks reportException whether the report sink gets them and then logs
 * them. The handlers and the sink are file-level variables, since Qt takes a plain function
 * pointer that carries no object.
 */
#include "global/mobile_monitor.h"
#include "pub/log/unset_seam_log.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/log/log_work.h"

#include <QStringList>

namespace {
// While this is null, filterHandler prints to stderr itself, in Qt's message pattern.
QtMessageHandler g_previous = nullptr;
std::function<void(const QString &)> g_report;
std::function<void()> g_initializer;

void filterHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Debug and info messages skip the filter: a debug line with "Codec failed" is still printed,
    // a warning with it is logged and dropped.
    if (type != QtDebugMsg && type != QtInfoMsg && MobileMonitor::filterFrameworkError(text))
        return;
    if (g_previous)
        g_previous(type, context, text);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}
} // namespace

void MobileMonitor::installErrorFilter()
{
    QtMessageHandler previous = qInstallMessageHandler(filterHandler);
    // A second install gets filterHandler back as the previous handler; keeping that would make
    // the filter call itself without end.
    if (previous != filterHandler)
        g_previous = previous;
}

bool MobileMonitor::filterFrameworkError(const QString &text)
{
    // Matches are case-sensitive and may sit anywhere in the text; one phrase is enough.
    static const QStringList textInput{QStringLiteral("Set editing state"), QStringLiteral("no client is set"),
                                       QStringLiteral("Internal Consistency Error")};
    static const QStringList imageDecoding{QStringLiteral("Codec failed"), QStringLiteral("invalid image data"),
                                           QStringLiteral("produce an image")};
    for (const QString &t : textInput)
        if (text.contains(t)) {
            LogWork::writeLog(QStringLiteral("Windows文本输入系统错误(已静默处理): ") + text, LogErrorType::exceptionError);
            return true;
        }
    for (const QString &t : imageDecoding)
        if (text.contains(t)) {
            LogWork::writeLog(QStringLiteral("图片解码错误(已静默处理): ") + text, LogErrorType::exceptionError);
            return true;
        }
    return false;
}

bool MobileMonitor::reportException(const QString &text)
{
    // Errors of the network, the file system and the platform are expected on a shop's register
    // and are only logged.
    static const QStringList single{
        QStringLiteral("HttpException"),        QStringLiteral("SocketException"),
        QStringLiteral("FileSystemException"),  QStringLiteral("ClientException"),
        QStringLiteral("信号灯超时时间已到"),   QStringLiteral("HandshakeException"),
        QStringLiteral("Failed host lookup"),   QStringLiteral("DatabaseException"),
        QStringLiteral("MissingPluginException"), QStringLiteral("SerialPortError"),
        QStringLiteral("Unable to load asset"), QStringLiteral("AssetBundle"),
        QStringLiteral("Clipboard error"),      QStringLiteral("Unable to get clipboard data"),
    };
    // One phrase decides: "SocketException: timed out" returns false here, whatever else the text
    // says.
    for (const QString &t : single)
        if (text.contains(t))
            return false;
    // The name alone is not enough for this one: a PlatformException is held back only with one of
    // the two further phrases, and is otherwise still checked against the tail list.
    if (text.contains(QStringLiteral("PlatformException"))
        && (text.contains(QStringLiteral("Clipboard"))
            || text.contains(QStringLiteral("Could not read input channel file descriptors from parcel"))))
        return false;
    // handleUncaughtError has already returned on the closed-channel phrase, so that entry matters
    // only to those who call reportException directly.
    static const QStringList tail{QStringLiteral("Bad state: Cannot add new events after calling close"),
                                  QStringLiteral("The semaphore timeout period "), QStringLiteral("Invalid image data"),
                                  QStringLiteral("FormatException")};
    for (const QString &t : tail)
        if (text.contains(t))
            return false;
    return true;
}

void MobileMonitor::handleUncaughtError(const QString &error, const QString &stackTrace)
{
    // Leaves before the log line too, so this error is neither reported nor logged.
    if (error.contains(QStringLiteral("Bad state: Cannot add new events after calling close")))
        return;
    // Without a sink the error is still logged below.
    if (reportException(error) && g_report) {
        const QStringList names = AppNavigator::instance().names();
        // The last name is the current route and the one before it the previous: with "login",
        // "home" they are "home" and "login". With a single route the previous stays empty.
        const QString current = names.isEmpty() ? QString() : names.last();
        const QString previous = names.size() < 2 ? QString() : names.at(names.size() - 2);
        g_report(QStringLiteral("error:") + error + QStringLiteral(", currentRoute:") + current
                 + QStringLiteral(", previousRoute:") + previous + QStringLiteral(", stackTrace:") + stackTrace);
    }
    // Reported errors are written here as well, not only those held back.
    LogWork::writeLog(QStringLiteral("error:") + error + QStringLiteral(", stackTrace:") + stackTrace,
                      LogErrorType::netError);
}

// Replaces the sink held so far; an empty function turns reporting off while logging goes on.
void MobileMonitor::setReportSink(std::function<void(const QString &)> sink) { g_report = std::move(sink); }

void MobileMonitor::setInitializer(std::function<void()> initializer) { g_initializer = std::move(initializer); }

void MobileMonitor::initialize()
{
    if (g_initializer)
        g_initializer();
    else
        UnsetSeamLog::once(QStringLiteral("MobileMonitor.initializer")); // no usage-report service yet
}

SeamEntries MobileMonitor::seamEntries()
{
    return {{QStringLiteral("MobileMonitor.reportSink"), bool(g_report)},
            {QStringLiteral("MobileMonitor.initializer"), bool(g_initializer)}};
}

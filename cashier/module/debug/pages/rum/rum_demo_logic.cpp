/*
 * Sends sample reports through the usage report client, one fixed sample per action. Most actions
 * call the client directly; runtimeError() goes through DebugServices and networkError() through
 * the API client instead.
 */
#include "module/debug/pages/rum/rum_demo_logic.h"

#include "module/debug/debug_services.h"
#include "net/api_client_manager.h"
#include "pub/manager/usage_report_manager.h"
#include "utils/deployment_config.h"

#include <QVariantMap>

namespace {
QVariantMap sampleAttributes(const QString &text)
{
    // Mixes a string, a number and a nested map, so one report covers all three kinds of attribute
    // value.
    return QVariantMap{{QStringLiteral("text"), text},
                       {QStringLiteral("number"), 1},
                       {QStringLiteral("cool"), QVariantMap{{QStringLiteral("a"), 3}}}};
}

// The URL is taken by value because a coroutine keeps its parameters in its own frame; a reference
// could dangle after the first suspension.
QCoro::Task<> requestBadUrl(QString url)
{
    RequestNetOptions options;
    options.showErrorToast = true;
    RequestBody body;
    co_await ApiClientManager::instance().requestNet(url, std::move(body), options);
}
} // namespace

// The client is bound as a reference for the page's whole life, so it must outlive the page.
RumDemoLogic::RumDemoLogic(QObject *parent) : QObject(parent), _client(UsageReportManager::instance().client()) {}

QString RumDemoLogic::badUrl()
{
    return DeploymentConfig::instance().value(QStringLiteral("debug/rum_bad_url"), QStringLiteral("https://nohost.invalid/test"));
}

void RumDemoLogic::logInfoAll() { _client.logInfo(QStringLiteral("info"), sampleAttributes(QStringLiteral("inforest"))); }

void RumDemoLogic::logInfoWhiteList()
{
    _client.logInfo(QStringLiteral("info"), sampleAttributes(QStringLiteral("test")), true);
}

void RumDemoLogic::customError() { _client.reportCustomError(); }

void RumDemoLogic::runtimeError() { DebugServices::current().reportException(QString::fromLatin1(unsetValueError)); }

void RumDemoLogic::reportEvent() { _client.reportEvent(QStringLiteral("example event 2"), QStringLiteral("testExt1")); }

void RumDemoLogic::timing() { _client.reportTiming(QStringLiteral("exampletime2"), 1000); }

// The name ties the pair together: endTimer() must pass the same "customTime2".
void RumDemoLogic::startTimer() { _client.startTimer(QStringLiteral("customTime2")); }

void RumDemoLogic::endTimer() { _client.endTimer(QStringLiteral("customTime2")); }

// The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
// handle.
void RumDemoLogic::networkError() { requestBadUrl(badUrl()); }

#include "moc_rum_demo_logic.cpp"

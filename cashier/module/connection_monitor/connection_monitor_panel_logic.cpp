/*
 * Turns the shared connection state into values the panel can draw. No verdict is kept here: each
 * getter reads the notifier, the live MQTT state or a settings source again when it is asked. The
 * constructor joins the state notifiers into one `changed` signal and passes clock ticks on as
 * `localTimeChanged`, so bindings know when to read again. start() marks the panel as shown and
 * the destructor takes that mark back. status() reduces everything to one of four words, from
 * which title, colours and weight are chosen.
 */
#include "module/connection_monitor/connection_monitor_panel_logic.h"

#include "net/connection_monitor/connection_monitor_notifier.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_connect_state.h"
#include "net/token_manager.h"
#include "pub/manager/app_global_timer_manager.h"
#include "pub/res/theme.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"
#include "utils/package_info_utils.h"

#include <QUrl>

namespace {

const QString kNone = QStringLiteral("- -");
// The colours are fetched from Theme once, during static initialisation, so a later change in
// Theme does not reach them.
const QColor kBlue = Theme::accentBright();
const QColor kGrey = Theme::textHint();
const QColor kDark = Theme::textPrimary();
const QColor kRed = Theme::negativeFlame();

ConnectionMonitorNotifier &notifier() { return ConnectionMonitorNotifier::connectionMonitorProvider(); }

// Three-way result of a check row: until the probe has run, `good` is ignored and the answer is
// -1, so an unset false does not show as a failure.
int verdict(bool probed, bool good) { return probed ? (good ? 1 : 0) : -1; }

} // namespace

ConnectionMonitorPanelLogic::ConnectionMonitorPanelLogic(QObject *parent)
    : QObject(parent)
{
    // Both notifiers feed the same signal because the status and the message row mix probe results
    // with the live MQTT state; without the second connection they would go stale when only the
    // client's state moves.
    connect(&notifier(), &ConnectionMonitorNotifier::stateChanged, this, &ConnectionMonitorPanelLogic::changed);
    connect(&mqttStateNotifierProvider(), &MqttConnectStateNotifier::stateChanged, this,
            &ConnectionMonitorPanelLogic::changed);
    connect(&AppGlobalTimerManager::instance(), &AppGlobalTimerManager::clockTextChanged, this,
            &ConnectionMonitorPanelLogic::localTimeChanged);
}

ConnectionMonitorPanelLogic::~ConnectionMonitorPanelLogic()
{
    // A panel destroyed before start() never set the shown mark, so it must not clear it.
    if (_started)
        notifier().setPanelShown(false);
}

const ConnectionMonitorState &ConnectionMonitorPanelLogic::_state() const { return notifier().state(); }

void ConnectionMonitorPanelLogic::start()
{
    if (_started)
        return;
    // Set before the notifier is called, so a repeated start() stops at the guard and the first
    // recheck runs once.
    _started = true;
    notifier().setPanelShown(true);
    recheck();
}

void ConnectionMonitorPanelLogic::recheck() { notifier().recheck(); }

bool ConnectionMonitorPanelLogic::mqttConnecting()
{
    // The orchestrator's own rule decides what counts as connecting, so the panel and the
    // orchestrator cannot disagree about it.
    return ConnectionMonitorOrchestrator::_isMqttConnecting(mqttStateNotifierProvider().state());
}

QString ConnectionMonitorPanelLogic::statusOf(const ConnectionMonitorState &s, bool mqttConnected, bool connecting)
{
    // Tested first, so a running check hides the verdicts of the previous one.
    if (s.checking)
        return QStringLiteral("checking");
    if (!s.internetProbed && !s.cloudProbed && !s.mqttProbed)
        return QStringLiteral("idle");
    // The summary tells whether the register reaches its own server and broker: the internet probe
    // asks a public site, which a shop's firewall may block while every sale goes through, so its
    // verdict has its own row and does not enter the summary.
    if (s.cloudProbed && s.cloudReachable && (mqttConnected || connecting))
        return QStringLiteral("normal");
    // Partial results end here too: with only internetProbed set the state is no longer idle, yet
    // cloudProbed is false, so the answer is "abnormal".
    return QStringLiteral("abnormal");
}

bool ConnectionMonitorPanelLogic::checking() const { return _state().checking; }

QString ConnectionMonitorPanelLogic::status() const
{
    return statusOf(_state(), mqttStateNotifierProvider().isConnect(), mqttConnecting());
}

QString ConnectionMonitorPanelLogic::statusTitleKey() const
{
    const QString s = status();
    if (s == QLatin1String("checking"))
        return QStringLiteral("detecting");
    if (s == QLatin1String("idle"))
        return QStringLiteral("connection_monitor");
    if (s == QLatin1String("normal"))
        return QStringLiteral("network_connection_normal");
    // The fallback for any word not compared above. A new word in statusOf() would get this title,
    // while statusColor() would paint it blue and titleColor() grey.
    return QStringLiteral("network_abnormal");
}

QColor ConnectionMonitorPanelLogic::statusColor() const
{
    const QString s = status();
    if (s == QLatin1String("idle"))
        return kGrey;
    // "checking" shares the blue of "normal" here, whereas titleColor() gives it the grey of
    // "idle".
    return s == QLatin1String("abnormal") ? kRed : kBlue;
}

QColor ConnectionMonitorPanelLogic::titleColor() const
{
    const QString s = status();
    if (s == QLatin1String("normal"))
        return kDark;
    return s == QLatin1String("abnormal") ? kRed : kGrey;
}

bool ConnectionMonitorPanelLogic::titleBold() const { return status() != QLatin1String("idle"); }

int ConnectionMonitorPanelLogic::internetVerdict() const
{
    return verdict(_state().internetProbed, _state().internetUp);
}

int ConnectionMonitorPanelLogic::cloudVerdict() const { return verdict(_state().cloudProbed, _state().cloudReachable); }

int ConnectionMonitorPanelLogic::messageVerdict() const
{
    // Present once probed and the client has stopped connecting. Good only when the client is
    // connected and the probe found the broker too: a red host or port never reads "reachable".
    const ConnectionMonitorState &s = _state();
    // Example: probed and connected but with mqttTcpOk false gives 0; the same probe result while
    // the client is connecting gives -1.
    return verdict(s.mqttProbed && !mqttConnecting(),
                   mqttStateNotifierProvider().isConnect() && s.mqttHostResolved && s.mqttTcpOk);
}

// Only the host part of the probe's URL is shown. The property is CONSTANT, so bindings are not
// told of a change.
QString ConnectionMonitorPanelLogic::internetHost() const { return QUrl(ConnectionProbeService::internetUrl()).host(); }

QString ConnectionMonitorPanelLogic::cloudDomain() const { return ConnectionMonitorNotifier::cloudDomain(); }

QString ConnectionMonitorPanelLogic::cloudIp() const { return ConnectionMonitorNotifier::cloudIp().value_or(kNone); }

QString ConnectionMonitorPanelLogic::mqttHost() const { return MqttConfig::server(); }

QString ConnectionMonitorPanelLogic::mqttPort() const
{
    return QString::number(ConnectionProbeService::instance().brokerPort());
}

QString ConnectionMonitorPanelLogic::mqttIp() const
{
    return _state().mqttIp.isEmpty() ? kNone : _state().mqttIp;
}

// Both failure flags wait for mqttProbed; otherwise the false values of an unprobed state would
// mark host and port as failed.
bool ConnectionMonitorPanelLogic::mqttHostFailed() const { return _state().mqttProbed && !_state().mqttHostResolved; }

bool ConnectionMonitorPanelLogic::mqttPortFailed() const { return _state().mqttProbed && !_state().mqttTcpOk; }

QString ConnectionMonitorPanelLogic::storeTimezone() const
{
    const QString zone = TokenManager::instance().timeZone;
    return zone.isEmpty() ? kNone : zone;
}

QString ConnectionMonitorPanelLogic::storeOffsetLabel() const
{
    // The test is for presence, not for value: an offset of 0 minutes still gets a label, and only
    // a missing one gives an empty string.
    const auto &offset = _state().storeOffsetMinutes;
    return offset ? QStringLiteral("(") + CommonUtils::formatUtcOffset(*offset) + QStringLiteral(")") : QString();
}

QString ConnectionMonitorPanelLogic::serverTime() const
{
    // An unknown time reads as "- -", as the other rows without a value do.
    const QString time = _state().serverTimeProbed ? _state().formatServerTime() : QString();
    return time.isEmpty() ? kNone : time;
}

QString ConnectionMonitorPanelLogic::localTime() const
{
    // The length tells whether seconds are there: "10:05:30" has 8 characters and becomes "10:05",
    // while "10:05" or an empty text passes unchanged.
    const QString clock = AppGlobalTimerManager::instance().clockText();
    // Without its seconds.
    return clock.size() > 7 ? clock.left(clock.size() - 3) : clock;
}

QString ConnectionMonitorPanelLogic::deviceOffsetLabel() const
{
    // offsetFromUtc() counts seconds and the formatter takes minutes: 28800 / 60 = 480 for a
    // device eight hours ahead of UTC.
    return QStringLiteral("(") + CommonUtils::formatUtcOffset(AppClock::now().offsetFromUtc() / 60) + QStringLiteral(")");
}

QString ConnectionMonitorPanelLogic::localIp() const
{
    // Both tests are needed, since a finished probe may have found no address.
    return _state().localIpProbed && !_state().localIp.isEmpty() ? _state().localIp : kNone;
}

QString ConnectionMonitorPanelLogic::version() const
{
    // Both values go into one arg() call, so a percent marker inside the version text is not
    // replaced again. Version 1.2.0 with build 45 reads "v1.2.0(45)".
    return QStringLiteral("v%1(%2)").arg(PackageInfoUtils::version, PackageInfoUtils::buildNumber);
}

#include "moc_connection_monitor_panel_logic.cpp"

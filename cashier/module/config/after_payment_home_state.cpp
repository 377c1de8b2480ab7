/*
 * Turns goods events from the event bus into calls on an installable sink, and two quick back
 * requests into an exit question. initState subscribes one listener that sorts events by dynamic
 * type, and the destructor cancels it. The sink and the exit function are static, so all pages
 * share them and they outlive any single page. backRequested only judges the timing; showTips asks
 * the question and ends the program on a yes.
 */
#include "module/config/after_payment_home_state.h"

#include "intl/messages.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
void homeSeamUnset(const char *name)
{
    // Shared by all pages for the whole run, so each missing entry is logged once however many
    // events it drops.
    static QSet<QString> logged;
    const QString seam = QString::fromLatin1(name);
    if (logged.contains(seam))
        return;
    logged.insert(seam);
    LogWork::writeLog(QStringLiteral("未安装: ") + seam + QStringLiteral("，使用默认实现"), LogErrorType::logic);
}
} // namespace

AfterPaymentHomeState::GoodsPushSink &AfterPaymentHomeState::goodsPushSink()
{
    static GoodsPushSink sink;
    return sink;
}

std::function<void(int)> &AfterPaymentHomeState::exitProgram()
{
    static std::function<void(int)> exit = [](int code) { QCoreApplication::exit(code); };
    return exit;
}

AfterPaymentHomeState::AfterPaymentHomeState(QObject *parent) : QObject(parent) {}

AfterPaymentHomeState::~AfterPaymentHomeState() { _subscription.cancel(); }

void AfterPaymentHomeState::initState()
{
    // A second call while subscribed would otherwise deliver every push twice.
    if (_subscription.isActive())
        return;
    _subscription = EventBusUtil::listen<Event>(
        [](const Event &event) {
            // Looked up for each event, so a sink installed after the subscription still takes
            // effect.
            GoodsPushSink &sink = goodsPushSink();
            if (const auto *mqtt = dynamic_cast<const MqttEntity *>(&event)) {
                // Both the topic and the content type must match; other messages are dropped
                // without a log line.
                if (mqtt->realTopic != TopicApis::goodsTopic() || !mqtt->contentAs<MqttGoodsContent>())
                    return;
                if (sink.mqttRefreshGoods)
                    sink.mqttRefreshGoods(*mqtt);
                else
                    homeSeamUnset("CashierMqttUtils::mqttRefreshGoods");
            } else if (dynamic_cast<const RefreshGoodsListNext *>(&event)) {
                if (sink.mqttRefreshGoodsNext)
                    sink.mqttRefreshGoodsNext();
                else
                    homeSeamUnset("CashierMqttUtils::mqttRefreshGoodsNext");
            } else if (const auto *badge = dynamic_cast<const TabBarBadgeEvent *>(&event)) {
                if (sink.mqttRefreshGoodsChangeListener)
                    sink.mqttRefreshGoodsChangeListener(*badge);
                else
                    homeSeamUnset("CashierMqttUtils::mqttRefreshGoodsChangeListener");
            }
        },
        this);
}

void AfterPaymentHomeState::backRequested()
{
    const qint64 now = AppClock::currentMSecsSinceEpoch();
    // Zero means no earlier request. With requests at 5000 and 5800 ms the gap of 800 is within
    // 1000 and the question opens; at 5000 and 6200 the second merely becomes the new first one. A
    // gap of exactly 1000 still counts.
    if (lastBackTime != 0 && now - lastBackTime <= doubleBackMs) {
        // Not awaited: the question runs on by itself while this handler returns.
        showTips();
        return;
    }
    lastBackTime = now;
}

QCoro::Task<> AfterPaymentHomeState::showTips()
{
    // Further back requests while the question is open must not stack a second dialog.
    if (_asking)
        co_return;
    _asking = true;
    // The page can be destroyed while the dialog is awaited, so _asking is touched afterwards only
    // if it still exists. The exit below needs no page, and a yes counts either way.
    QPointer<AfterPaymentHomeState> self(this);
    const QString message = Messages::text(QStringLiteral("exitPrompt"));
    const QString confirm = Messages::text(QStringLiteral("determine"));
    const QString title = Messages::text(QStringLiteral("reminder"));
    const bool yes = co_await DialogUtils::showCancelDialog(message, confirm, title);
    if (self)
        _asking = false;
    if (yes)
        exitProgram()(0);
}

SeamEntries AfterPaymentHomeState::seamEntries()
{
    return {{QStringLiteral("AfterPaymentHomeState.goodsPushSink.mqttRefreshGoods"), bool(goodsPushSink().mqttRefreshGoods)},
            {QStringLiteral("AfterPaymentHomeState.goodsPushSink.mqttRefreshGoodsNext"), bool(goodsPushSink().mqttRefreshGoodsNext)},
            {QStringLiteral("AfterPaymentHomeState.goodsPushSink.mqttRefreshGoodsChangeListener"), bool(goodsPushSink().mqttRefreshGoodsChangeListener)}};
}

#include "moc_after_payment_home_state.cpp"

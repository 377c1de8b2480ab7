#pragma once

#include "module/takeaway/take_away_list_logic.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSet>
#include <QVariantList>
#include <QCoro/QCoroTask>

class AppTimer;
struct TakeAwayInfo;

// The texts of one order card, apart from the view so that they can be checked at a given time.
namespace TakeAwayCardText {
// A date-time longer than 18 characters loses its year and its seconds: "05-01 12:30".
QString shorten(const QString &time);
// "45分钟", "1小时15分钟".
QString elapsed(qint64 minutes);
// "04:07", "00:09"; a time already over shows "00:00".
QString countdown(qint64 remainingSeconds);
// Seconds (or whole minutes) since the order was placed; an unreadable time counts from the epoch.
qint64 secondsSince(const std::optional<QString> &orderTime, const QDateTime &now);
// The state picture of a card (the per-language file name).
QString stateIcon(const TakeAwayInfo &order, const QString &statusFilter);
// The platform picture and the translation key of its name.
QString platformIcon(const std::optional<QString> &deliveryType);
QString platformNameKey(const std::optional<QString> &deliveryType);
// The time line of a card.
QString timeLine(const TakeAwayInfo &order, const QString &statusFilter, bool historyTab, const QDateTime &now);
} // namespace TakeAwayCardText

// The state of one list tab of the takeaway orders: the cards it shows and its timer, the 1 s
// accept countdown on the pending tab, the 60 s reload on the four working tabs, none on history.
class TakeAwayListTabState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tabIndex READ tabIndex WRITE setTabIndex NOTIFY tabIndexChanged)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    // The permanent list controller, made when the program has not made it yet.
    Q_PROPERTY(TakeAwayListLogic *list READ list CONSTANT)
public:
    static constexpr int acceptSeconds = 300;
    static constexpr int countdownMs = 1000;
    static constexpr int reloadMs = 60000;
    static constexpr int historyTab = 5;

    explicit TakeAwayListTabState(QObject *parent = nullptr);
    ~TakeAwayListTabState() override;

    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index);
    QVariantList cards() const { return _cards; }
    TakeAwayListLogic *list() const { return _list(); }

    // Starts the timer of this tab's kind (any earlier one is stopped first); stop ends both.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    bool timerRunning() const;
    // One second of the countdown: new countdown rows, and a reload for an order whose time is up.
    void tick();
    // The history tab's range: the picker opens on the current range; a chosen one is stored and
    // loaded, a closed picker changes nothing.
    Q_INVOKABLE void pickRange();
    // The history drop-downs: all / finished / cancelled, and all / Meituan / Taobao / JD. Each
    // choice, like the search button, selects none and loads page one.
    Q_INVOKABLE void chooseStatus(int index);
    Q_INVOKABLE void choosePlatform(int index);
    Q_INVOKABLE void search();
    QCoro::Task<> pickRangeTask();

Q_SIGNALS:
    void tabIndexChanged();
    void cardsChanged();

private:
    void _rebuild();
    TakeAwayListLogic *_list() const;

    int _tabIndex = 0;
    QVariantList _cards;
    // {busiOrderId, countdown text} by row, as the last tick left them.
    QList<QPair<QString, QString>> _countdownRows;
    // The orders already reloaded for being over their time: each reloads once.
    QSet<QString> _expired;
    // Order times read once (milliseconds since the epoch; 0 for an unreadable one): the countdown
    // reads every pending order's time each second.
    QHash<QString, qint64> _placedMs;
    qint64 _placedMsOf(const std::optional<QString> &orderTime);
    AppTimer *_countdown = nullptr;
    AppTimer *_reload = nullptr;
    QMetaObject::Connection _listConnection;
};

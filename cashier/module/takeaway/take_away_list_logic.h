#pragma once

#include "pub/entity/takeaway/take_away_detail_list.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <optional>

struct MqttEntity;
struct SumDeliveryStatus;
struct MqttOrderContent;

// The controller of the takeaway order list: the status tabs with their counts, the history
// filters and time range, paging and the order the detail pane shows. It lives for the whole run,
// so it is also where the takeout pushes are announced by voice and reload the list.
class TakeAwayListLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a permanent controller of the program")
    Q_PROPERTY(QString status READ status WRITE setStatus NOTIFY updated)
    Q_PROPERTY(QString starTimeStr READ starTimeStr WRITE setStarTimeStr NOTIFY updated)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY updated)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY updated)
    Q_PROPERTY(QString platformType READ platformType WRITE setPlatformType NOTIFY updated)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY updated)
    Q_PROPERTY(QStringList statusNames READ statusNames CONSTANT)
    Q_PROPERTY(QStringList platformNames READ platformNames CONSTANT)
    Q_PROPERTY(int pendingCount READ pendingCount NOTIFY updated)
    Q_PROPERTY(int toBeServedCount READ toBeServedCount NOTIFY updated)
    Q_PROPERTY(int toDeliverCount READ toDeliverCount NOTIFY updated)
    Q_PROPERTY(int deliveringCount READ deliveringCount NOTIFY updated)
    Q_PROPERTY(int refundCount READ refundCount NOTIFY updated)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY updated)
    Q_PROPERTY(QString selectedOrderId READ selectedOrderId NOTIFY updated)
    Q_PROPERTY(QString selectTime READ getSelectTime NOTIFY updated)
    Q_PROPERTY(JRefresherControlHelp *refreshControl READ refreshControl CONSTANT)
    Q_PROPERTY(SelectedMenuController *statusController READ statusController CONSTANT)
public:
    static constexpr const char *typeName = "TakeAwayListLogic";
    static constexpr int pageSize = 20;

    explicit TakeAwayListLogic(QObject *parent = nullptr);
    ~TakeAwayListLogic() override;
    static void registerType();
    // The registered controller; one is registered when none is.
    static TakeAwayListLogic *to();

    void onInit();
    void onClose();

    // ---- fields ----------------------------------------------------------------------------------
    QString status() const { return _status; }
    void setStatus(const QString &status);
    QString starTimeStr() const { return _starTimeStr; }
    void setStarTimeStr(const QString &start);
    QString endTimeStr() const { return _endTimeStr; }
    QString searchText() const { return _searchText; }
    void setSearchText(const QString &text);
    QString platformType() const { return _platformType; }
    void setPlatformType(const QString &type);
    int dayIndex() const { return _dayIndex; }
    void setDayIndex(int index);
    QStringList statusNames() const { return _statusNames; }
    QStringList platformNames() const { return _platformNames; }
    int pendingCount() const { return _pendingCount; }
    int toBeServedCount() const { return _toBeServedCount; }
    int toDeliverCount() const { return _toDeliverCount; }
    int deliveringCount() const { return _deliveringCount; }
    int refundCount() const { return _refundCount; }
    const QList<TakeAwayInfo> &orderList() const { return _orderList; }
    int rowCount() const { return int(_orderList.size()); }
    const std::optional<TakeAwayInfo> &selectedOrder() const { return _selectedOrder; }
    QString selectedOrderId() const;
    JRefresherControlHelp *refreshControl() const { return _refreshControl; }
    SelectedMenuController *statusController() const { return _statusController; }

    // ---- loading ---------------------------------------------------------------------------------
    // The counts and one page of the current tab: a refresh starts again at page one and replaces
    // the rows, otherwise the next page is appended. Ends when the list reply has been applied (or
    // dropped, or not sent).
    QCoro::Task<> fetchApi(bool isRefresh, bool showLoading = false);
    Q_INVOKABLE void load(bool isRefresh, bool showLoading = false);
    // The five counts. Ends when the reply has been applied.
    QCoro::Task<> fetchSumDeliveryStatus();
    // A page's reply: a refresh replaces the rows and selects the first, a next page appends and
    // keeps the selection, no rows select none. False (nothing changed) for a reply without rows.
    bool applyListReply(bool isRefresh, const TakeAwayDetailList &reply);
    // The counts of a reply, by status; the others are zeroed.
    void applyCounts(const SumDeliveryStatus &reply);
    // End not before start; otherwise a toast and false.
    bool dataValidity();
    // Before a tab change: no search text, no range, quick range 0, no selection, no platform. A
    // reply of a load started before is dropped.
    Q_INVOKABLE void resetData();
    // The history range bar's text: "2024/05/01 00:00~2024/05/01 23:59"; empty without a range.
    QString getSelectTime() const;
    // The range picker's end (its start is stored already): no selection, then page one again.
    Q_INVOKABLE void updateEndTime(const QString &end);
    // The status filter of a list tab (0 pending ... 4 refunds, 5 history).
    static QString statusOfTab(int index);
    // Shows a tab of the bar: its status, then page one; `reset` first clears the filters (a tab
    // change), the page's first build keeps them and shows the loading indicator.
    Q_INVOKABLE void showTab(int index, bool reset, bool showLoading);
    // A tap on row `index`; the detail pane follows.
    Q_INVOKABLE void selectRow(int index);
    // Clears the selection without asking the detail for anything.
    void clearSelection();

    // ---- pushes ----------------------------------------------------------------------------------
    // One event of the bus: takeout pushes are logged and handled, every other topic is ignored.
    void receivePush(const MqttEntity &entity);
    // One takeout push: reload what it concerns and announce it. Ends once the announcement has been
    // started (or skipped).
    QCoro::Task<> refreshTakeaway(MqttOrderContent content);
    // A push repeated within this long (the broker and the server send again) is announced once.
    static constexpr qint64 repeatedPushWindowMs = 5 * 60 * 1000;

Q_SIGNALS:
    void updated();

private:
    void _select(const TakeAwayInfo *row);
    void _askDetail();
    // Whether the push of this key has not been announced within the repeat window; remembers it.
    bool _firstWithinWindow(const QString &key);
    // When each push was last announced, by its key.
    QHash<QString, qint64> _announcedAt;

    QString _starTimeStr;
    QString _endTimeStr;
    QString _searchText;
    SelectedMenuController *_statusController = nullptr;
    std::optional<TakeAwayInfo> _selectedOrder;
    QList<TakeAwayInfo> _orderList;
    QString _status = QStringLiteral("0");
    QStringList _statusNames;
    QString _platformType;
    QStringList _platformNames;
    int _dayIndex = 0;
    int _pendingCount = 0;
    int _toBeServedCount = 0;
    int _toDeliverCount = 0;
    int _deliveringCount = 0;
    int _refundCount = 0;
    JRefresherControlHelp *_refreshControl = nullptr;
    // Every list load is numbered; a reply older than the latest refresh (or tab change) is stale.
    quint64 _generation = 0;
    quint64 _latestRefresh = 0;
    // The same for the counts: only the latest request's reply lands.
    quint64 _countGeneration = 0;
};

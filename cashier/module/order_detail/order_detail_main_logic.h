#pragma once

#include "pub/entity/order/order_detail_main_entity.h"
#include "pub/entity/table/selected_item_info.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <optional>

class AppTimer;

// How one order status is shown: the list's tag and the detail's stamp.
struct OrderStateInfo {
    QColor backgroundColor;
    // Also the border of the list's status tag.
    QColor textColor;
    QString label;
    // Picture file name; empty for none.
    QString stampIcon;
};

// The controller of the order records page: the time range and the filters of the list, the
// loaded rows with their paging, the selected row and the list's display mode. It loads the rows
// page by page, selects the first row of a fresh load and has the order detail load that order.
class OrderDetailMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /orderDetailMain")
    Q_PROPERTY(QString starTimeStr READ starTimeStr NOTIFY updated)
    Q_PROPERTY(QString endTimeStr READ endTimeStr NOTIFY updated)
    Q_PROPERTY(QString shortCode READ shortCode WRITE setShortCode NOTIFY shortCodeChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QStringList queryTypeNames READ queryTypeNames CONSTANT)
    Q_PROPERTY(QStringList dineInTimeTypeNames READ dineInTimeTypeNames CONSTANT)
    Q_PROPERTY(QStringList timeTypeNames READ timeTypeNames CONSTANT)
    Q_PROPERTY(SelectedMenuController *statusController READ statusController CONSTANT)
    Q_PROPERTY(SelectedMenuController *timeController READ timeController CONSTANT)
    Q_PROPERTY(JRefresherControlHelp *refresherHelp READ refresherHelp CONSTANT)
    Q_PROPERTY(QString orderShowType READ orderShowType NOTIFY updated)
    // The orders as cards rather than as the table.
    Q_PROPERTY(bool cardLayout READ cardLayout NOTIFY updated)
    Q_PROPERTY(int orderStateIndex READ orderStateIndex NOTIFY updated)
    Q_PROPERTY(QString selectedOrderNo READ selectedOrderNo NOTIFY updated)
    Q_PROPERTY(bool isDineInTab READ isDineInTab NOTIFY updated)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY updated)
    Q_PROPERTY(QStringList paymentNames READ paymentNames NOTIFY updated)
    Q_PROPERTY(QStringList orderSourceIds READ orderSourceIds NOTIFY updated)
    // The summary's order count; -1 while there is no summary (or it has no count).
    Q_PROPERTY(qint64 orderNum READ orderNum NOTIFY updated)
    // The totals strip over the list, from the summary of the last list reply: one {key, label,
    // value} entry a figure, labels translated (with their colons), money with the symbol.
    Q_PROPERTY(QVariantList totals READ totals NOTIFY updated)
    // The selected row as rowAt shows it; empty while nothing is selected.
    Q_PROPERTY(QVariantMap selectedRow READ selectedRow NOTIFY updated)
    // The page's tabs: the takeaway-platform tab only in the edition that has it.
    Q_PROPERTY(int tabCount READ tabCount CONSTANT)
    // The takeaway-platform tab's view; empty while that view has not landed.
    Q_PROPERTY(QUrl platformTabUrl READ platformTabUrl CONSTANT)
    // The search field's hint for the chosen query type.
    Q_PROPERTY(QString hintText READ hintText NOTIFY updated)
    // The period as the head bar shows it.
    Q_PROPERTY(QString orderTime READ getOrderTime NOTIFY updated)
    Q_PROPERTY(QString queryTimeType READ queryTimeTypeText NOTIFY updated)
    // The shop's country keeps no business date: the other tabs show a plain time label.
    Q_PROPERTY(bool overseas READ overseas CONSTANT)
    // The labels of the status tabs, in their order.
    Q_PROPERTY(QStringList orderStateNames READ orderStateNames CONSTANT)
    // The picture on the personal-centre button; empty for the default avatar.
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
public:
    static constexpr const char *typeName = "OrderDetailMainLogic";
    static constexpr int searchQuietMs = 1000;
    static constexpr int refreshDelayMs = 200;

    explicit OrderDetailMainLogic(QObject *parent = nullptr);
    ~OrderDetailMainLogic() override;
    static void registerType();
    // The registered controller; one is registered (with a log line) when none is.
    static OrderDetailMainLogic *to();

    // ---- fields, in their order ----------------------------------------------------------------
    QString starTimeStr() const { return _starTimeStr; }
    QString endTimeStr() const { return _endTimeStr; }
    // The choices of the filter dialog; `areaId` holds the choice's code (or payment id).
    QList<SelectedItemInfo> serviceTypeItems;
    QList<SelectedItemInfo> orderStateItems;
    QList<SelectedItemInfo> paymentItems;
    QStringList orderStatus;
    QStringList orderSourceIds() const { return _orderSourceIds; }
    // One of the three lists of OrderEatTypes, never a copy: the tab is known by it.
    const QStringList *eatType;
    QStringList paymentNames() const { return _paymentNames; }
    QStringList queryTypeNames() const { return _queryTypeNames; }
    // Which field the first search box searches: none all, "1" pick-up number, "2" order number,
    // "3" table code, "4" brand code.
    std::optional<QString> queryType;
    QStringList dineInTimeTypeNames() const { return _dineInTimeTypeNames; }
    QStringList timeTypeNames() const { return _timeTypeNames; }
    // "1" order time, "2" checkout time, "3" business date.
    QString queryTimeType = QStringLiteral("1");
    SelectedMenuController *statusController() const { return _statusController; }
    SelectedMenuController *timeController() const { return _timeController; }
    const QList<DetailMainEntity> &orderList() const { return _orderList; }
    const std::optional<OrderDetailMainEntity::Detail> &summary() const { return _summary; }
    JRefresherControlHelp *refresherHelp() const { return _refresherHelp; }
    QString selectedOrderNo() const { return _selectedOrderNo; }
    // The selected row (a copy); none while nothing is selected.
    const std::optional<DetailMainEntity> &selectedOrder() const { return _selectedOrder; }
    QString orderShowType() const { return _orderShowType; }
    bool cardLayout() const;
    int orderStateIndex() const { return _orderStateIndex; }
    QString shortCode() const { return _shortCode; }
    QString phone() const { return _phone; }

    bool isDineInTab() const;
    int rowCount() const { return int(_orderList.size()); }
    qint64 orderNum() const;
    QVariantList totals() const;
    static int tabCount();
    static QUrl platformTabUrl();
    QVariantMap selectedRow() const;

    // The view writes every change of the search boxes here; each restarts its quiet time.
    void setShortCode(const QString &text);
    void setPhone(const QString &text);

    void onInit();
    void initData();
    // Loads the first page (true) or the next one. Ends when the reply has been applied (or not
    // sent).
    QCoro::Task<> fetchApi(bool isRefresh, bool showLoading = false);
    Q_INVOKABLE void load(bool isRefresh, bool showLoading = false);
    // A page's reply: the summary, the rows (a refresh replaces them) and, on a refresh, the first
    // row selected with its detail asked for.
    void applyReply(bool isRefresh, const OrderDetailMainEntity &reply);
    // End not before start (milliseconds); otherwise a toast and false.
    bool dataValidity();
    // The first page without the loading indicator, a moment later (after a refund).
    Q_INVOKABLE void refreshData();
    QCoro::Task<> refreshDataTask();
    // A fast-food order reopened by reverse settlement: until the list is loaded again its row
    // reads as unpaid and reverse-settled, without income or source, in place of the selected row,
    // and stays selected. A selected row no longer listed cannot be replaced: the first page is
    // loaded again instead.
    void showSelectedAsReopened();
    // The date dialog's confirm.
    Q_INVOKABLE void updateStarAndEndTime(const QString &start, const QString &end);
    // The filter dialog's confirm: the chosen payment names and source values.
    Q_INVOKABLE void setSourceAndPaymentName(const QStringList &paymentNames, const QStringList &sourceIds);
    // The source choices: five on the dine-in tab, none elsewhere; a new list every call.
    QList<SelectedItemInfo> orderSourceList() const;
    static OrderStateInfo getOrderState(const std::optional<QString> &status);
    // The same for the views: backgroundColor, textColor, label, stampIcon.
    Q_INVOKABLE QVariantMap orderStateOf(const QVariant &status) const;
    // Row `index` as the views show it (its keys as the record's), and a tap on it.
    Q_INVOKABLE QVariantMap rowAt(int index) const;
    // A time as "MM/dd HH:mm"; "-" for none or a text shorter than "yyyy-MM-dd HH:mm".
    static QString shortTime(const std::optional<QString> &time);
    Q_INVOKABLE void selectRow(int index);

    // The head bar's range text: the date range dialog, dates only when the business date is queried.
    Q_INVOKABLE void showSelectDateDialog();
    // The head bar's filter button: the source and payment filter dialog.
    Q_INVOKABLE void showScreenDialog();

    // The tab's list (one of OrderEatTypes); the tab change itself resets the conditions.
    void setEatType(const QStringList &list);
    // A tap on a tab of the page's top bar: tabs 0, 1, 2 choose the dine-in, delivery or pick-up
    // list and reset all conditions; any other tab changes nothing here.
    Q_INVOKABLE void selectTab(int index);
    // Today's range, no search text, status, source or payment filter, default drop-downs; then
    // the first page again.
    Q_INVOKABLE void resetCondition();
    // The picture of an order status's stamp in the interface language; empty for none.
    Q_INVOKABLE QString stampPath(const QVariant &status) const;
    void setStarAndEndTime(const QString &start, const QString &end);

    // ---- the head bars ---------------------------------------------------------------------------
    // The query-type menu: 0 all (none), otherwise the position as the query type.
    Q_INVOKABLE void changeQueryType(int index);
    // The time type ("1" order time, "2" checkout time, "3" business date).
    Q_INVOKABLE void changequeryTimeType(int code);
    // The time-type menu's position on the current tab as its time type.
    Q_INVOKABLE int timeTypeCodeAt(int index) const;
    // Table ("0") or cards ("1"), kept for the next start.
    Q_INVOKABLE void changeShowType();
    // A status tab; an index outside the tabs keeps the status codes. `refresh` reloads the first
    // page without the loading indicator.
    Q_INVOKABLE void changeOrderState(int index, bool refresh = true);
    void resetOrderSource();
    void resetOrderState();
    void resetPaymentName();
    static QString getHintText(const std::optional<QString> &queryType);
    QString hintText() const { return getHintText(queryType); }
    QString getOrderTime() const;
    QString queryTimeTypeText() const { return queryTimeType; }
    static bool overseas();
    static QStringList orderStateNames();
    static QString shopLogo();
    // The export button: the permission, then the export.
    Q_INVOKABLE void exportWithPermission();
    QCoro::Task<> exportWithPermissionTask();
    // The filtered orders (without the phone filter) into a spreadsheet the cashier places: at
    // most 31 days, a save path from the file dialog, then the download. Ends when it is over.
    QCoro::Task<> exportListCashierOrder();
    // The export's proposed name: the kind's title, the time (yyyyMMddHHmmss) and ".xls"; only
    // letters, digits, ".", "_" and "-" are kept.
    QString exportFileName() const;
    // Releases the search controllers' watchers and the choices.
    void onClose();
    static constexpr qint64 maxExportRangeMs = 31LL * 24 * 60 * 60 * 1000;

Q_SIGNALS:
    void updated();
    void shortCodeChanged();
    void phoneChanged();

private:
    void _select(const DetailMainEntity *row);
    void _loadDetail();
    void _signalDetailUpdate();

    QString _starTimeStr;
    QString _endTimeStr;
    QStringList _orderSourceIds;
    QStringList _paymentNames;
    QStringList _queryTypeNames;
    QStringList _dineInTimeTypeNames;
    QStringList _timeTypeNames;
    SelectedMenuController *_statusController = nullptr;
    SelectedMenuController *_timeController = nullptr;
    QList<DetailMainEntity> _orderList;
    std::optional<OrderDetailMainEntity::Detail> _summary;
    JRefresherControlHelp *_refresherHelp;
    QString _selectedOrderNo;
    std::optional<DetailMainEntity> _selectedOrder;
    QString _orderShowType = QStringLiteral("0");
    int _orderStateIndex = 0;
    QString _shortCode;
    QString _phone;
    AppTimer *_shortCodeQuiet = nullptr;
    AppTimer *_phoneQuiet = nullptr;
    // Every load is numbered; a reply older than the latest first-page request is stale.
    quint64 _loadSequence = 0;
    quint64 _latestRefresh = 0;
    bool _exporting = false;
};

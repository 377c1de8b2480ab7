#pragma once

#include "module/vip/vip_manager_transactions_type.h"
#include "pub/entity/member/member_order_entity.h"
#include "pub/entity/order/page_all_order_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/entity/takeaway/order_statistic_entity.h"
#include "module/vip/vip_rows.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/selected_menu_controller.h"
#include "pub/widget/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The members' money transactions of the VIP back office: a time range (by trading time or by
// business date), a search key and text, a transaction kind and a payment kind, twenty rows a
// page, with six totals of the same filters. The kind, the payment kind and the range reload at
// once; the time kind, the search key and the text wait for "query".
class VipManagerTransactionsLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /vipManagerMain")
    Q_PROPERTY(TextEditingController *searchController READ searchController CONSTANT)
    Q_PROPERTY(SelectedMenuController *keyTypeController READ keyTypeController CONSTANT)
    Q_PROPERTY(SelectedMenuController *keyTypeTimeController READ keyTypeTimeController CONSTANT)
    Q_PROPERTY(SelectedMenuController *typeMenuController READ typeMenuController CONSTANT)
    Q_PROPERTY(SelectedMenuController *paymentMenuController READ paymentMenuController CONSTANT)
    Q_PROPERTY(JRefresherControlHelp *controlHelp READ controlHelp CONSTANT)
    Q_PROPERTY(QStringList keyTypeNames READ keyTypeNames NOTIFY updated)
    Q_PROPERTY(QStringList timeTypeNames READ timeTypeNames NOTIFY updated)
    Q_PROPERTY(QStringList transactionTypeNames READ transactionTypeNames NOTIFY updated)
    Q_PROPERTY(QStringList paymentNames READ paymentNames NOTIFY updated)
    Q_PROPERTY(QString selectTime READ getSelectTime NOTIFY updated)
    Q_PROPERTY(QString hintText READ getHintText NOTIFY updated)
    // The six totals, each {key, value}.
    Q_PROPERTY(QVariantList totals READ totals NOTIFY updated)
    // The loaded rows' cells, each {orderId, phone, name, type, payment, sum, actual, present,
    // shop, time, negative}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    // The drawer's order: {orderId, typeLabel, badge, phone, cardNo, time, operatorName,
    // totalKey, total, actual, present, payment, coupons, score, growth, canCancel}.
    Q_PROPERTY(QVariantMap drawer READ drawer NOTIFY updated)
    // A cancel of the drawer's order runs.
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY updated)
public:
    static constexpr const char *typeName = "VipManagerTransactionsLogic";
    static constexpr int pageSize = 20;

    // The search keys, in the drop-down's order.
    enum KeyKind { phone = 0, memberName = 1, cardNumber = 2, orderNumber = 3 };

    explicit VipManagerTransactionsLogic(QObject *parent = nullptr);
    static void registerType();
    static VipManagerTransactionsLogic *to();

    // Today's whole day by trading time, all kinds and payment kinds; the totals and page 1.
    void onInit();
    Q_INVOKABLE void fetchApi(bool isRefresh);
    QCoro::Task<> runFetch(bool isRefresh);
    Q_INVOKABLE void orderStatistic();
    QCoro::Task<> runOrderStatistic();
    // "query": the first page and the totals.
    Q_INVOKABLE void query();
    Q_INVOKABLE void changeKeyType(int index);
    // 1 trading time, 3 business date; nothing reloads.
    Q_INVOKABLE void changequeryTimeType(int code);
    Q_INVOKABLE void changeTransactionsType(int index);
    Q_INVOKABLE void changePaymentType(int index);
    void updateEndTime(const QString &end);
    Q_INVOKABLE void pickTime();
    QCoro::Task<> runPickTime();
    // Filters back to their start, but the time kind stays; the list and the totals reload.
    Q_INVOKABLE void resetCondition();

    QString getSelectTime() const;
    QString getHintText() const;
    QStringList keyTypeNames() const;
    QStringList timeTypeNames() const;
    QStringList transactionTypeNames() const;
    QStringList paymentNames() const;
    QVariantList totals() const;
    QVariantList rows() const;
    // The label of a row's type code; "--" for an unknown one.
    static QString getType(const std::optional<QString> &code);
    // Whether a row of that type shows its amounts negative.
    static bool isNegative(const std::optional<QString> &code);
    static QVariantMap cellsOf(const PageAllOrderEntityItems &item);

    // ---- the order detail drawer ----
    // A row's "vip_details": its order is fetched, then the drawer around `context` opens; a
    // failed or empty answer toasts and leaves the drawer shut.
    Q_INVOKABLE void openDetails(int row, QObject *context);
    QCoro::Task<> runOpenDetails(QString orderId, QString type, std::optional<QString> paymentName,
                                 QPointer<QObject> context);
    // The order into `memberOrder`; false, and `memberOrder` kept, when none came.
    QCoro::Task<bool> getMemberOrder(QString orderId, QString type);
    QString getCouponStr() const;
    // The look of the type badge: "green", "blue", "orange", "grey", "violet", or "none".
    static QString badgeOf(const std::optional<QString> &code);
    // Whether the time falls on today's local date (by the program's clock).
    static bool isToday(std::optional<qint64> msecs);
    // Whether the drawer's order offers "vip_cancelRecharge": a recharge of today not blocked by
    // its state, or an import of a positive amount. The server decides whether it may be cancelled.
    static bool canCancel(const MemberOrderEntityData &order);
    // "vip_cancelRecharge": after the right and the open shift, the recharge is refunded or the
    // import cancelled; a success reloads the list. True when the drawer is to close (a request was
    // made). A second tap while one runs does nothing.
    QCoro::Task<bool> cancelRecharge();
    Q_INVOKABLE void cancelFromDrawer(QObject *drawer);
    QVariantMap drawer() const;
    bool cancelling() const { return _cancelling; }
    const MemberOrderEntityData &memberOrder() const { return _memberOrder; }
    const std::optional<QString> &detailPaymentName() const { return _detailPaymentName; }

    TextEditingController *searchController() const { return _searchController; }
    SelectedMenuController *keyTypeController() const { return _keyTypeController; }
    SelectedMenuController *keyTypeTimeController() const { return _keyTypeTimeController; }
    SelectedMenuController *typeMenuController() const { return _typeMenuController; }
    SelectedMenuController *paymentMenuController() const { return _paymentMenuController; }
    JRefresherControlHelp *controlHelp() const { return _controlHelp; }
    const QList<PageAllOrderEntityItems> &orderList() const { return _orderList; }
    const OrderStatisticData &statistic() const { return _statistic; }
    const QList<PayTypeInfo> &paymentTypes() const { return _paymentTypes; }
    const QString &star() const { return _star; }
    const QString &end() const { return _end; }
    const QString &queryTimeType() const { return _queryTimeType; }
    VipManagerTransactionsType transactionType() const { return _transactionType; }
    int keyType() const { return _keyType; }
    int dayIndex() const { return _dayIndex; }

Q_SIGNALS:
    void updated();

private:
    struct Filters {
        std::optional<QString> memberTel, memberName, cardNo, orderId, start, end, paymentName, queryTimeType;
        int type = 0;
    };
    Filters _filters() const;
    void _todayRange();
    void _buildPaymentTypes();

    TextEditingController *_searchController;
    SelectedMenuController *_keyTypeController;
    SelectedMenuController *_keyTypeTimeController;
    SelectedMenuController *_typeMenuController;
    SelectedMenuController *_paymentMenuController;
    JRefresherControlHelp *_controlHelp;
    QList<PageAllOrderEntityItems> _orderList;
    OrderStatisticData _statistic;
    QList<PayTypeInfo> _paymentTypes;
    int _paymentIndex = 0;
    QString _star;
    QString _end;
    QString _queryTimeType;
    VipManagerTransactionsType _transactionType = VipManagerTransactionsType::all;
    int _keyType = phone;
    int _dayIndex = 0;
    VipRows::PageSequence _pages;
    quint64 _statisticSequence = 0;
    MemberOrderEntityData _memberOrder;
    std::optional<QString> _detailPaymentName;
    bool _cancelling = false;
};

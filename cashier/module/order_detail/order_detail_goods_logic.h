#pragma once

#include "pub/entity/device/operation_log_entity.h"
#include "pub/entity/order/order_detail.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// The controller of the records page's detail pane: it loads the selected order's detail and
// operation log and owns what can be done with that order from the records: refund a paid order,
// pay or settle an unpaid one, reprint its tickets, close an unpaid counter order and issue an
// electronic invoice. It also answers whether reverse settlement is offered and keeps the fold
// state of the discount summary.
class OrderDetailGoodsLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /orderDetailMain")
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY updated)
    Q_PROPERTY(QString serviceTypeStr READ serviceTypeStr NOTIFY updated)
    Q_PROPERTY(bool showBottomBtn READ showBottomBtn NOTIFY updated)
    Q_PROPERTY(bool showLeftBtn READ showLeftBtn NOTIFY updated)
    Q_PROPERTY(QString leftButtonDesc READ leftButtonText NOTIFY updated)
    Q_PROPERTY(bool showRightButton READ showRightButton NOTIFY updated)
    Q_PROPERTY(QString rightButtonDesc READ rightButtonText NOTIFY updated)
    Q_PROPERTY(bool isShowInvoiceButton READ isShowInvoiceButton NOTIFY updated)
    Q_PROPERTY(bool isShowReverseButton READ isShowReverseButton NOTIFY updated)
    // The bottom bar's rows, as button names ("invoice", "left", "reverse", "right") in their order.
    Q_PROPERTY(QStringList firstRowButtons READ firstRowButtons NOTIFY updated)
    Q_PROPERTY(QStringList secondRowButtons READ secondRowButtons NOTIFY updated)
    // The loaded order's detail as the reply gave it (an empty map when none), for the sections.
    Q_PROPERTY(QVariantMap detailData READ detailData NOTIFY updated)
    // A takeaway order also shows where it goes.
    Q_PROPERTY(bool isTakeaway READ isTakeaway NOTIFY updated)
    // Each log line as {optTime, optUser, optDevice, optContent}, texts ("" when missing).
    Q_PROPERTY(QVariantList operationLogRows READ operationLogRows NOTIFY updated)
    // The discount summary: whether it shows, its total text, and its rows {name, amount}.
    Q_PROPERTY(bool hasDiscounts READ hasDiscounts NOTIFY updated)
    Q_PROPERTY(QString discountTotalText READ discountTotalText NOTIFY updated)
    Q_PROPERTY(QVariantList discountRows READ discountRows NOTIFY updated)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY discountUpdated)
    Q_PROPERTY(int discountBoxHeight READ discountBoxHeightUnits CONSTANT)
    Q_PROPERTY(int discountRowsUnboxed READ discountRowsUnboxedCount CONSTANT)
public:
    static constexpr const char *typeName = "OrderDetailGoodsLogic";
    // The table screen opens a moment after the checks, once the records page can be left.
    static constexpr int settleDelayMs = 300;
    // The discount summary scrolls in a box of this height (design units) past this many rows.
    static constexpr int discountBoxHeight = 160;
    static constexpr int discountRowsUnboxed = 5;
    static int discountBoxHeightUnits() { return discountBoxHeight; }
    static int discountRowsUnboxedCount() { return discountRowsUnboxed; }

    explicit OrderDetailGoodsLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered first when none is.
    static OrderDetailGoodsLogic *to();

    const std::optional<OrderDetail> &orderDetail() const { return _orderDetail; }
    const QList<OperationLogItem> &operationLogs() const { return _operationLogs; }
    // What is left to refund of the loaded order (totalAmount − refundAmount, fen; missing ones
    // count 0; 0 without an order).
    qint64 refundableAmount() const;
    bool isOpen() const { return _isOpen; }

    // Loads the detail of that order and then its operation log. A missing or empty number does
    // nothing. Of loads that overlap, only the one asked for last is kept.
    Q_INVOKABLE void fetchApi(const QString &orderNo);
    QCoro::Task<> fetch(QString orderNo);
    // Loads the shown order again by the number it was loaded with (the list's key for it, which
    // need not be its order id), after something changed it on the server.
    QCoro::Task<> reload();
    // The number the shown order was last asked for by.
    const QString &shownOrderNo() const { return _shownOrderNo; }
    QCoro::Task<> _fetchOperationLogs();
    // Signals every view (the records controller calls it on each selection).
    Q_INVOKABLE void update();
    // The loaded order's id, for the close-order dialog; empty when none.
    Q_INVOKABLE QString shownBusiOrderId() const;

    bool hasOrder() const { return _orderDetail && _orderDetail->detail; }
    bool showBottomBtn() const;
    static QString getServiceTypeStr(const std::optional<QString> &serviceType);
    QString serviceTypeStr() const;

    // The left button (pay, settle or refund); an order still open at the counter offers none.
    bool showLeftBtn() const;
    std::optional<QString> leftButtonDesc() const;
    QString leftButtonText() const { return leftButtonDesc().value_or(QString()); }
    Q_INVOKABLE void tapLeft();
    QCoro::Task<> jumpAction();

    // The right button (reprint or close the order).
    bool showRightButton() const;
    std::optional<QString> rightButtonDesc() const;
    QString rightButtonText() const { return rightButtonDesc().value_or(QString()); }
    Q_INVOKABLE void tapRight(QQuickItem *context);
    QCoro::Task<> rightButtonJumpAction(QPointer<QQuickItem> context);

    // The payments the refund dialog gets: the order's, without its refund rows (a copy).
    QList<OrderDetail::PaymentNameVoList> refundPayments() const;

    bool isShowInvoiceButton() const;
    Q_INVOKABLE void tapInvoice();
    QCoro::Task<> openInvoice();
    bool isShowReverseButton() const;
    // First row: invoice (only without reverse), left, reverse (only without invoice), right.
    QStringList firstRowButtons() const;
    // With both reverse and invoice offered, they share a second row.
    QStringList secondRowButtons() const;
    // The reverse checkout of the shown order is asked for; the reverse flow answers it.
    Q_INVOKABLE void tapReverse();
    QVariantMap detailData() const;
    bool isTakeaway() const;

    Q_INVOKABLE void setOpen(bool open);
    bool hasDiscounts() const;
    QString discountTotalText() const;
    QVariantList discountRows() const;
    QVariantList operationLogRows() const;

Q_SIGNALS:
    void updated();
    // Only the discount summary rebuilds.
    void discountUpdated();
    void reverseRequested();

private:
    const OrderDetail::Detail *detail() const;
    QString field(std::optional<QString> OrderDetail::Detail::*member) const;
    QCoro::Task<> _refund();
    QCoro::Task<> _payCounterOrder();
    QCoro::Task<> _settleTableOrder();
    QCoro::Task<> _reprint(QPointer<QQuickItem> context);

    std::optional<OrderDetail> _orderDetail;
    QList<OperationLogItem> _operationLogs;
    QString _shownOrderNo;
    bool _isOpen = false;
    // Every load is numbered; a reply of an older load than the latest is dropped.
    quint64 _loadSequence = 0;
};

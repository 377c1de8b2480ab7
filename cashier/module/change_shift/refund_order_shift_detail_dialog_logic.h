#pragma once

#include "pub/entity/shift/page_shift_refund_order_entity.h"
#include "pub/widget/refresher/j_refresher_control_help.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <functional>

// The refunded orders of one kind of a shift, twenty a page: the refunded order with its checkout
// and income, and the refund with its cashier, time, income, the difference and the remark.
class RefundOrderShiftDetailDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by OpenShiftDialogUtils::showRefundOrderShiftDetailDialog")
    Q_PROPERTY(QString title READ title CONSTANT)
    // Each row as its nine texts.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(JRefresherControlHelp *controlHelp READ controlHelp CONSTANT)
public:
    static constexpr int pageSize = 20;

    RefundOrderShiftDetailDialogLogic(QString shiftListId, QString shiftRefundOrderType, QObject *parent = nullptr);

    Q_INVOKABLE void fetchApi(bool isRefresh);
    QCoro::Task<> runFetch(bool isRefresh);
    Q_INVOKABLE void close();

    QString title() const;
    QVariantList rows() const;
    JRefresherControlHelp *controlHelp() const { return _controlHelp; }
    const QList<ShiftRefundOrderList> &dataList() const { return _dataList; }

    // The nine texts of a row; missing texts are "-", missing money the symbol and "0".
    static QStringList rowTexts(const ShiftRefundOrderList &row);

    std::function<void()> closeDialog;

Q_SIGNALS:
    void updated();

private:
    QString _shiftListId;
    QString _shiftRefundOrderType;
    QList<ShiftRefundOrderList> _dataList;
    // Each page request's number; a reply older than the last first page is dropped.
    quint64 _sequence = 0;
    quint64 _lastRefresh = 0;
    JRefresherControlHelp *_controlHelp;
};

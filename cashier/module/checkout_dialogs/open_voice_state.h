#pragma once

// The electronic invoice confirmation: which payments the invoice covers (cash, WeChat Pay, Alipay
// and UnionPay), the change deducted, and a notice instead of the confirm button when nothing is
// left to invoice. The dialog sends nothing itself: its buttons run the caller's actions.

#include "pub/entity/order/pay_rows_info.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <QVariantList>

#include <optional>

class OpenVoiceState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant payRows READ payRowsValue WRITE setPayRows NOTIFY changed)
    Q_PROPERTY(QVariant remainMoney READ remainMoneyValue WRITE setRemainMoney NOTIFY changed)
    Q_PROPERTY(QVariantList invoiceRows READ invoiceRows NOTIFY changed)
    Q_PROPERTY(bool invoiceable READ invoiceable NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(bool showChange READ showChange NOTIFY changed)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed)
public:
    using QObject::QObject;

    // "-", the currency symbol and the negated amount; empty when there is none.
    static QString getRemainMoney(std::optional<qint64> amount);

    // The payments that count, in their order.
    static QList<PayRowsInfo> invoiceRowsOf(const std::optional<QList<PayRowsInfo>> &rows);
    // Their sum, less the change when there is change.
    static qint64 invoiceAmount(const std::optional<QList<PayRowsInfo>> &rows, std::optional<qint64> remainMoney);

    QVariant payRowsValue() const { return _payRowsValue; }
    // A list of PayRowsInfo, or a list of their JSON maps.
    void setPayRows(const QVariant &rows);
    QVariant remainMoneyValue() const { return _remainMoney ? QVariant(*_remainMoney) : QVariant(); }
    void setRemainMoney(const QVariant &fen);

    // {"name", "amountText"} per invoice row.
    QVariantList invoiceRows() const;
    bool invoiceable() const { return invoiceAmount(_rows, _remainMoney) > 0; }
    QString totalText() const;
    bool showChange() const { return _remainMoney && *_remainMoney < 0; }
    QString changeText() const { return getRemainMoney(_remainMoney); }

Q_SIGNALS:
    void changed();

private:
    QVariant _payRowsValue;
    std::optional<QList<PayRowsInfo>> _rows;
    std::optional<qint64> _remainMoney;
};

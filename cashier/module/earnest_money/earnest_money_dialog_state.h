#pragma once

#include "module/earnest_money/deposit_in_pay_model.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

// What the deposit dialogs show of a deposit: the five rows of the deposit card, as texts.
namespace EarnestMoneyCard {
// The currency symbol followed by the amount (a missing amount counts as 0).
QString money(std::optional<qint64> fen);
// A time of milliseconds since the epoch; a missing one is "--", not made up as now.
QString timeText(std::optional<qint64> ms);
// name, balance, phone, depositNo, paperVoucherNo, createTime.
QVariantMap of(const DepositInPayModel &deposit);
QVariantMap of(const TessaryDepositList &deposit);
// A label key's text with the word for the deposit in its "%s".
QString withDepositWord(const char *key);
} // namespace EarnestMoneyCard

// The deposit dialogs' view of the shared deposit state: the hits of the last search as cards,
// the deposit picked, the refund choices; and what their controls do to it. Rebuilt on every
// change of the state.
class EarnestMoneyDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QVariantMap pickedCard READ pickedCard NOTIFY changed)
    Q_PROPERTY(QVariantList refundMethods READ refundMethods NOTIFY changed)
    Q_PROPERTY(bool printTicket READ printTicket NOTIFY changed)
    Q_PROPERTY(bool binding READ binding NOTIFY changed)
public:
    explicit EarnestMoneyDialogState(QObject *parent = nullptr);

    QVariantList cards() const;
    QVariantMap pickedCard() const;
    // {label, chosen} per method offered, in display order.
    QVariantList refundMethods() const;
    bool printTicket() const;
    bool binding() const { return _binding; }

    // What the confirmation takes from the picked deposit: the smaller of its balance and `due`.
    Q_INVOKABLE QString consumedText(qint64 due) const;
    // A tap on a card of the list dialog: picks that deposit and closes the dialog with true.
    Q_INVOKABLE void pick(QQuickItem *view, int index);
    // The confirmation's button: binds the picked deposit to the order (unless the caller binds)
    // and closes with true once bound; a refused binding leaves the dialog open.
    Q_INVOKABLE void confirm(QQuickItem *view, const QString &busiOrderId, bool isQuickMeal);
    Q_INVOKABLE void chooseRefundMethod(int index);
    Q_INVOKABLE void setPrintTicket(bool print);
    // The currency symbol and the amount.
    Q_INVOKABLE QString money(qint64 fen) const;
    // A label key's text with the deposit word.
    Q_INVOKABLE QString label(const QString &key) const;
    // The refund dialog's red notice for `deposit` (a card of a bill entry with consumed/refund).
    Q_INVOKABLE QString refundTips(const QString &consumed, const QString &refund) const;

Q_SIGNALS:
    void changed();

private:
    bool _binding = false;
};

#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QString>

class PayNumberKeyBoardLogic;

// The on-account payment's dialogs: the credit customer's search (or pay password), the pick
// among the customers found, and the amount keypad.
namespace OnAccountDialogs {

// The search by mobile digits (type "1") or the six-digit pay password (type "2").
struct SearchInputs {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    QString type = QStringLiteral("1");
    bool isFromQuickMeal = false;
};

// Which checkout's last search the pick list shows.
struct SelectInputs {
    Q_GADGET
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    bool isFromQuickMeal = false;
};

// What is due (fen) and the pay method (its JSON) the amount is taken for.
struct AmountInputs {
    Q_GADGET
    Q_PROPERTY(qint64 payableAmount MEMBER payableAmount)
    Q_PROPERTY(QString payTypeInfo MEMBER payTypeInfo)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    qint64 payableAmount = 0;
    QString payTypeInfo;
    bool isFromQuickMeal = false;
};

// The typed digits, or the pay token; none when closed.
extern const DialogKind<SearchInputs, QString> search;
// The chosen customer as the map of its fields; none when closed.
extern const DialogKind<SelectInputs, QVariantMap> selectCustomer;
// The amount in fen; none when closed. Its keypad is made for each opening, so every opening
// starts prefilled from what is due now.
extern const DialogKind<AmountInputs, qint64> amount;

void add();
} // namespace OnAccountDialogs

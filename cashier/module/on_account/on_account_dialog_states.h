#pragma once

// The controllers of the on-account dialogs: the search and password keypad, the pick list of the
// customers found, and the amount keypad (`PayNumberKeyBoardLogic`, made for each opening of its
// dialog). Rules live here; the views only lay out and bind.

#include "pub/entity/credit/credit_detail.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

#include <optional>

// The search (type "1": mobile digits) and password (type "2": six digits) keypad.
// The two modes of the credit customer's search dialog ("type").
namespace OnAccountSearchMode {
inline constexpr QLatin1StringView search{"1"}; // digits of the mobile number
inline constexpr QLatin1StringView password{"2"}; // the customer's six-digit password
} // namespace OnAccountSearchMode

class SearchOnAccountDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(bool isFromQuickMeal MEMBER _isFromQuickMeal NOTIFY changed)
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isPassword READ isPassword NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
public:
    // Fewest digits a search takes; fewer would list a great part of the shop's customers.
    static constexpr int minSearchDigits = 4;
    static constexpr int passwordLength = 6;

    explicit SearchOnAccountDialogState(QObject *parent = nullptr);
    ~SearchOnAccountDialogState() override;

    QString type() const { return _type; }
    void setType(const QString &type);
    bool isPassword() const { return _type == OnAccountSearchMode::password; }
    void setFromQuickMeal(bool quick) { _isFromQuickMeal = quick; }
    QString inputText() const { return _inputText; }
    // The digits, or one "*" per character in password mode.
    QString shownText() const;
    bool isEmpty() const { return _inputText.isEmpty(); }
    bool checking() const { return _checking; }

    // The dialog the state closes; set by the view when it opens.
    Q_INVOKABLE void start(QQuickItem *view);
    void setHandle(const DialogHandle &handle) { _handle = handle; }
    Q_INVOKABLE void appendDigit(const QString &digit);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void clear();
    // A key press from the hardware keyboard (never a release): a numeric character appends, the
    // labels "Backspace" and "Delete" remove; whether it was taken.
    Q_INVOKABLE bool handleKey(const QString &text, const QString &keyLabel);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void determine();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _checkPassword(QString password);
    DialogHandle _dialog() const;
    void _wipe();

    QString _type = QStringLiteral("1");
    bool _isFromQuickMeal = false;
    QString _inputText;
    bool _checking = false;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
};

// The pick list of the customers of the last search.
class SelectAccounterDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFromQuickMeal READ isFromQuickMeal WRITE setFromQuickMeal NOTIFY changed)
    // Each customer as {"title", "available", "used", "creditUserId", "selected"}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
public:
    explicit SelectAccounterDialogState(QObject *parent = nullptr);

    bool isFromQuickMeal() const { return _isFromQuickMeal; }
    void setFromQuickMeal(bool quick);
    QVariantList tiles() const;
    QList<CreditDetail> customers() const;
    std::optional<CreditDetail> chosen() const;

    Q_INVOKABLE void start(QQuickItem *view);
    void setHandle(const DialogHandle &handle) { _handle = handle; }
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void determine();

Q_SIGNALS:
    void changed();

private:
    DialogHandle _dialog() const;

    bool _isFromQuickMeal = false;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
};

// The amount keypad of the on-account payment: the amount in currency units as typed text,
// prefilled with what is due within the customer's available credit.
class PayNumberKeyBoardLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the on-account amount dialog")
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QString customerTitle READ customerTitle NOTIFY changed)
    Q_PROPERTY(QString availableText READ availableText NOTIFY changed)
    Q_PROPERTY(QString usedText READ usedText NOTIFY changed)
public:
    explicit PayNumberKeyBoardLogic(QObject *parent = nullptr);

    QString amountText() const { return _amountText; }
    qint64 payableAmount() const { return _payableAmount; }
    QString customerTitle() const;
    QString availableText() const;
    QString usedText() const;
    std::optional<CreditDetail> customer() const;

    // Stores the payable amount (fen) and prefills the amount.
    Q_INVOKABLE void setPayAccount(qint64 payableAmount, bool isFromQuickMeal);
    // "0" to "9", "." or "00".
    Q_INVOKABLE void changeNum(const QString &key);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void clear();
    // "20", "50" or "100": replaces what was typed; checked on confirm.
    Q_INVOKABLE void quickAmount(const QString &yuan);
    // The amount in fen when it passes the checks; none after the toast of the first one it fails.
    std::optional<qint64> check() const;
    // Closes the dialog of `view` with the amount when it passes the checks.
    Q_INVOKABLE void confirm(QQuickItem *view);
    // Closes the dialog of `view` with none and starts the checkout's on-account payment again
    // without a chosen customer (the checkout the shop's business mode names).
    Q_INVOKABLE void changeCustomer(QQuickItem *view, const QString &payTypeInfoJson);

Q_SIGNALS:
    void changed();

private:
    void _set(QString text);

    QString _amountText;
    qint64 _payableAmount = 0;
    bool _isFromQuickMeal = false;
};

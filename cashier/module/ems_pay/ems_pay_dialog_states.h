#pragma once

// The controllers of the card-terminal dialogs: the progress dialog's 120 s countdown, the query
// dialog's two buttons, the success dialog's own close after 2 s and the password field's rules.

#include "pub/widget/dialog/dialog_handle.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class AppTimer;

class EmsPayDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int remainingMs READ remainingMs NOTIFY remainingChanged)
public:
    static constexpr int totalMs = 120000;
    static constexpr int stepMs = 1000;

    explicit EmsPayDialogState(QObject *parent = nullptr);
    ~EmsPayDialogState() override;

    int remainingMs() const { return _remainingMs; }
    // Starts the countdown of the dialog `view` stands in.
    Q_INVOKABLE void start(QQuickItem *view);

Q_SIGNALS:
    void remainingChanged();

private:
    void _step();

    AppTimer *_countdown = nullptr;
    int _remainingMs = totalMs;
    QPointer<QQuickItem> _view;
};

class EmsPayQueryDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit EmsPayQueryDialogState(QObject *parent = nullptr);
    // "ems_pay_query_again": this dialog closes and a new progress dialog opens.
    Q_INVOKABLE void queryAgain(QQuickItem *view);
    // "cancelPay": the terminal is asked to cancel, then this dialog closes.
    Q_INVOKABLE void cancelPay(QQuickItem *view);
};

class EmsPaySuccessDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int closeAfterMs = 2000;
    explicit EmsPaySuccessDialogState(QObject *parent = nullptr);
    // Closes the dialog of `view` 2 s from now when it is still open (that dialog only).
    Q_INVOKABLE void start(QQuickItem *view);
};

class EmsPayPswDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showPassword READ showPassword NOTIFY showPasswordChanged)
public:
    explicit EmsPayPswDialogState(QObject *parent = nullptr);

    bool showPassword() const { return _showPassword; }
    Q_INVOKABLE void toggleShowPassword();
    // The typed text without the characters the terminal password cannot hold.
    Q_INVOKABLE static QString filtered(const QString &text);
    // The confirm button; the terminal editions check the password here.
    Q_INVOKABLE void confirm(const QString &password);

Q_SIGNALS:
    void showPasswordChanged();

private:
    bool _showPassword = false;
};

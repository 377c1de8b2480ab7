#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The rules of the cashier title bar: which buttons it shows for the shop and its business mode,
// what each does (every tap first asks tapInterrupt; guarded ones then pass the staff permission
// gate), the mode switch of mixed shops, and the watched values it shows (shop name, clock,
// connection flags, unread total, reverse settlement).
class CashierMainTitleBarLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Maps of "key", "icon", "label" (a translation key) and "badge" (shows the unread badge), in order.
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)
    Q_PROPERTY(QString shopName READ shopName NOTIFY changed)
    Q_PROPERTY(QString shopLogo READ shopLogo NOTIFY changed)
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockChanged)
    Q_PROPERTY(bool reverseOrder READ reverseOrder NOTIFY changed)
    // -1 no verdict, 0 abnormal, 1 healthy.
    Q_PROPERTY(int networkHealth READ networkHealth NOTIFY changed)
    Q_PROPERTY(bool clockSkew READ clockSkew NOTIFY changed)
    // "" while there is nothing unread; the total, or "99+" above 99.
    Q_PROPERTY(QString unreadText READ unreadText NOTIFY changed)
    Q_PROPERTY(bool canPop READ canPop NOTIFY changed)
public:
    // Time from the mode switch to the new home route.
    static constexpr int modeSwitchDelayMs = 100;

    explicit CashierMainTitleBarLogic(QObject *parent = nullptr);

    QVariantList buttons() const;
    QStringList buttonKeys() const;
    QString shopName() const;
    QString shopLogo() const;
    QString clockText() const;
    bool reverseOrder() const;
    int networkHealth() const;
    bool clockSkew() const;
    QString unreadText() const;
    static QString unreadText(int total);
    bool canPop() const;

    // True when a tap must be ignored: the verify-first flow runs (its attached pop-ups close).
    Q_INVOKABLE static bool tapInterrupt();
    // The button of that key was tapped; `context` is the button (for the end drawer).
    Q_INVOKABLE void tap(const QString &key, QObject *context = nullptr);
    // The default back: one route back unless interrupted.
    Q_INVOKABLE void back();
    // Re-reads the shop values (after a login or a mode switch).
    Q_INVOKABLE void refresh() { Q_EMIT changed(); }

    QCoro::Task<> tapAsync(QString key, QObject *context);
    static void switchBusinessMode();

Q_SIGNALS:
    void changed();
    void clockChanged();
};

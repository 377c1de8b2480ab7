#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

// What the browser hand-over dialog does: it opens a store operation's page in the system browser
// and, when the cashier comes back, refreshes the page's binding state of its platform and makes or
// releases this cashier as that platform's print device. The dialog closes on `finished`.
class TakeAwayDialogOnWindowState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url MEMBER _url NOTIFY changed)
    Q_PROPERTY(QString takeAwayType MEMBER _takeAwayType NOTIFY changed)
    Q_PROPERTY(QString platformType MEMBER _platformType NOTIFY changed)
    Q_PROPERTY(bool opened READ opened NOTIFY changed)
public:
    using QObject::QObject;

    bool opened() const { return _opened; }

    // Whether the hand-over opens `url`: https addresses only.
    static bool mayOpen(const QString &url);

    // The primary button: the page in the browser (a refused address is logged by its scheme).
    QCoro::Task<> openBrowser();
    // "dialog_operateAndRefresh" (from Meituan's query) or the close icon (the dialog's own
    // platform's query); other operations only close.
    QCoro::Task<> refresh(bool fromCloseIcon);

    Q_INVOKABLE void open() { openBrowser(); }
    Q_INVOKABLE void operateAndRefresh() { refresh(false); }
    // The close icon (and Esc): before the page was opened nothing can have changed on the
    // platform, so it only closes, as "cancel" does.
    Q_INVOKABLE void closeIcon();

Q_SIGNALS:
    void changed();
    void finished();

private:
    QString _url;
    QString _takeAwayType;
    QString _platformType;
    bool _opened = false;
};

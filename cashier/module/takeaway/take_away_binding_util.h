#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>

// The ways a delivery-platform store is bound to the shop: Meituan and Eleme on a page of the cloud
// server opened in the system browser, Douyin through the program's own dialogs. A view makes one
// for its taps (its `context` is the view the dialogs open for); it keeps nothing between calls.
class TakeAwayBindingUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *context READ context WRITE setContext NOTIFY contextChanged)
public:
    using QObject::QObject;

    QQuickItem *context() const { return _context; }
    void setContext(QQuickItem *context);

    // The binding page addresses: the server's base URL, the page and the shop's identity.
    static QString meituanBindUrl();
    static QString elemeBindUrl();

    // Each ends once its dialogs have closed.
    QCoro::Task<> bindMeituan();
    QCoro::Task<> bindEleme();
    QCoro::Task<> bindDouyin(bool refresh);
    // JD: the merchant ID, its authorisation on the server, then JD's page or a store list. Reads
    // the JD binding state from the takeaway page while it is up, else asks the server for it.
    QCoro::Task<> bindJd();
    // The merchant's JD stores to choose one from; `after` runs once a chosen store was sent.
    QCoro::Task<> queryJdShopList(std::function<void()> after);
    // The browser hand-over of a platform's page; the keyboard is closed once it has closed.
    QCoro::Task<> showTakeAwayDialog(QString platform, QString url);

    Q_INVOKABLE void bingMeiTuan() { bindMeituan(); }
    Q_INVOKABLE void bingElm() { bindEleme(); }
    Q_INVOKABLE void bingDouYin(bool refresh) { bindDouyin(refresh); }
    Q_INVOKABLE void bingJD() { bindJd(); }

Q_SIGNALS:
    void contextChanged();

private:
    QPointer<QQuickItem> _context;
};

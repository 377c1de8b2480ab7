#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

// What the Douyin store binding does: the guide's link to Douyin's merchant login page, and the
// authorisation that sends the Douyin store ID. With `refresh` on, a binding also shows the takeaway
// page's administration at once.
class BindDouYinState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool refresh MEMBER _refresh NOTIFY changed)
    Q_PROPERTY(QString shopName READ shopName CONSTANT)
    Q_PROPERTY(QString loginUrl READ loginUrl CONSTANT)
public:
    using QObject::QObject;

    // The shop's name of the shop detail, empty without one.
    static QString shopName();
    // Douyin's merchant login page ("takeaway/douyin_login_url" of cashier.conf).
    static QString loginUrl();
    // The store ID field keeps digits only, whatever is typed or pasted.
    Q_INVOKABLE static QString digitsOnly(const QString &text);

    Q_INVOKABLE void openLogin();
    // The guide's continue button, once the guide has closed: the authorisation dialog.
    QCoro::Task<> showEmpower();
    Q_INVOKABLE void openEmpower() { showEmpower(); }
    // "确定授权": an empty ID is refused with a toast; a bound store ends with `bound`.
    QCoro::Task<> authorise(QString thirdShopId);
    Q_INVOKABLE void confirm(const QString &thirdShopId) { authorise(thirdShopId); }

Q_SIGNALS:
    void changed();
    void bound();

private:
    bool _refresh = false;
};

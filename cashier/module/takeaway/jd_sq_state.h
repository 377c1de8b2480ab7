#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// What the JD merchant-ID dialog shows beyond its texts: the address of JD's takeaway merchant back
// office ("takeaway/jd_merchant_url" of cashier.conf), where the merchant finds the ID.
class JdSqState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString merchantUrl READ merchantUrl CONSTANT)
public:
    using QObject::QObject;
    static QString merchantUrl();
    // The merchant ID as it is sent: without surrounding white space.
    Q_INVOKABLE static QString merchantId(const QString &typed) { return typed.trimmed(); }
};

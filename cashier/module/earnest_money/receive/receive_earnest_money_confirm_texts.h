#pragma once

#include <QObject>
#include <QQmlEngine>

// The cash confirmation's question: the method's name, a space, the currency symbol and the
// typed amount as money, in the "have you received %s?" sentence.
class ReceiveEarnestMoneyConfirmTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString amount MEMBER _amount NOTIFY changed)
    Q_PROPERTY(QString paymentName MEMBER _paymentName NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
public:
    explicit ReceiveEarnestMoneyConfirmTexts(QObject *parent = nullptr);
    QString content() const;
    static QString content(const QString &amount, const QString &paymentName);

Q_SIGNALS:
    void changed();

private:
    QString _amount;
    QString _paymentName;
};

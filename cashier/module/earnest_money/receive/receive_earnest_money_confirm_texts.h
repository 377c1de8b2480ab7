#pragma once

#include <QObject>
#include <QQmlEngine>

// The cash confirmation's question: the method's name, a space, the currency symbol and the
// amount (fen) as money, in the "have you received %s?" sentence.
class ReceiveEarnestMoneyConfirmTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 amount MEMBER _amount NOTIFY changed)
    Q_PROPERTY(QString paymentName MEMBER _paymentName NOTIFY changed)
    Q_PROPERTY(QString content READ content NOTIFY changed)
public:
    explicit ReceiveEarnestMoneyConfirmTexts(QObject *parent = nullptr);
    QString content() const;
    static QString content(qint64 amount, const QString &paymentName);

Q_SIGNALS:
    void changed();

private:
    qint64 _amount = 0;
    QString _paymentName;
};

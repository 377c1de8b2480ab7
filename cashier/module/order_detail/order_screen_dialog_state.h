#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

class OrderDetailMainLogic;

// The state of the order records' filter dialog: the chosen order sources (dine-in tab only) and
// payment methods. It edits copies of the records controller's lists and hands them over on
// confirm, so that a cancelled dialog changes nothing.
class OrderScreenDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sourceList READ sourceList NOTIFY changed)
    Q_PROPERTY(QStringList paymentNameList READ paymentNameList NOTIFY changed)
    // The choices shown: {id, name, selected}.
    Q_PROPERTY(QVariantList sourceChoices READ sourceChoices NOTIFY changed)
    Q_PROPERTY(QVariantList paymentChoices READ paymentChoices NOTIFY changed)
public:
    explicit OrderScreenDialogState(QObject *parent = nullptr);

    QStringList sourceList() const { return _sourceList; }
    QStringList paymentNameList() const { return _paymentNameList; }
    QVariantList sourceChoices() const;
    QVariantList paymentChoices() const;

    // A source value: "0" chooses all or none; "1", "2" and "3" together mark all as well.
    Q_INVOKABLE void changeSelectedSourceList(const QString &value);
    // A payment name, chosen or cleared with every method of that name.
    Q_INVOKABLE void changeSelectedPaymentNameList(const QString &name);
    // Hands both lists to the records controller, which reloads.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();

private:
    QPointer<OrderDetailMainLogic> _logic;
    QStringList _sourceValues;
    QStringList _sourceList;
    QStringList _paymentNameList;
};

#pragma once

#include "pub/entity/shop_config/remark_list_entity.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QStringList>

// The reason dialog of a reverse settlement: the built-in reasons followed by the shop's own, one
// of them chosen (the first at opening) or a reason typed instead, and the confirm that asks the
// server to reopen the order. A fast-food answer shows the order's list row as reopened; the
// dialog closes with the server's answer (its JSON text).
class OrderReverseDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList reasonTexts READ reasonTexts NOTIFY changed)
    // The chosen chip; -1 while none is (a typed reason stands).
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
public:
    explicit OrderReverseDialogState(QObject *parent = nullptr);

    // From the view when it is made: the view, the order id and the checkout type ("1" fast food,
    // "2" dine-in).
    Q_INVOKABLE void start(QQuickItem *view, const QString &busiOrderId, const QString &checkoutType);

    const QList<ShopRemarks> &reasons() const { return _reasons; }
    QStringList reasonTexts() const;
    int selectedIndex() const { return _selectedIndex; }
    const QString &customText() const { return _customText; }
    // The chosen chip's text, else the typed text as typed.
    QString remark() const;

    // A chip was tapped: it is the only one chosen; the typed text stays.
    Q_INVOKABLE void tapReason(int index);
    // Every change of the typed text: text deselects every chip, no text chooses the first again.
    Q_INVOKABLE void customTextEdited(const QString &text);
    Q_INVOKABLE void confirmTapped() { confirm(); }
    // One request at a time; a failed one leaves the dialog open with its reason.
    QCoro::Task<> confirm();
    Q_INVOKABLE void closeTapped();

Q_SIGNALS:
    void changed();

private:
    void _select(int index);

    QPointer<QQuickItem> _view;
    QString _busiOrderId;
    QString _checkoutType;
    QList<ShopRemarks> _reasons;
    int _selectedIndex = -1;
    QString _customText;
    bool _confirming = false;
};

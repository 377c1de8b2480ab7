#pragma once

// The choices of the print split bills dialog: the bill of the whole order and any of the split
// bills, in the order they were ticked; printing asks the server to print them.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariant>

#include <QQuickItem>

class AaPrintOrderDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wholeOrder READ wholeOrder NOTIFY changed)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)
    // {"label", "selected"} per bill of the order.
    Q_PROPERTY(QVariantList tiles READ getListItem NOTIFY changed)
public:
    // Opening selects every bill and the whole order.
    explicit AaPrintOrderDialogState(QObject *parent = nullptr);

    bool wholeOrder() const { return _wholeOrder; }
    bool allSelected() const { return _allSelected; }
    const QStringList &selectedIds() const { return _selected; }
    QVariantList getListItem() const;

    Q_INVOKABLE void selectAllBill();
    Q_INVOKABLE void toggleBill(int index);
    Q_INVOKABLE void toggleWholeOrder();
    // Sends the choice; true when the server took it.
    QCoro::Task<bool> print();
    // print(), then closes the dialog of `view` when it succeeded.
    Q_INVOKABLE void printAndClose(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    bool _wholeOrder = true;
    bool _allSelected = false;
    QStringList _selected;
};

#pragma once

#include "module/account_manager/account_orders_providers.h"
#include "pub/widget/selected_menu_controller.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The credit orders list (the second tab): the filter bar with its search text, range and type,
// the bills of every customer in a pull-to-refresh list, and the gated export. The state lives in
// the run-long orders providers; the page's controller owns this one.
class AccountManagerDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the orders list of AccountManagerViewLogic")
    Q_PROPERTY(QString timeText READ timeText NOTIFY filterChanged)
    Q_PROPERTY(QStringList typeList READ typeList CONSTANT)
    Q_PROPERTY(SelectedMenuController *typeController READ typeController CONSTANT)
    // One map a bill: "cells" (the texts in the columns' order, the order cell empty), "orders"
    // (its order numbers), "orderLabel" and "manyOrders".
    Q_PROPERTY(QVariantList bills READ bills NOTIFY billsChanged)
    Q_PROPERTY(JRefresherControlHelp *pager READ pager CONSTANT)
public:
    explicit AccountManagerDetailLogic(QObject *parent = nullptr);

    QString timeText() const { return accountManagerSelectProvider().state().getSelectTime(); }
    // "vip_all_transaction_types" and the three types, in the order of their codes.
    static QStringList typeList();
    SelectedMenuController *typeController() const { return _typeController; }
    QVariantList bills() const;
    JRefresherControlHelp *pager() const { return accountManagerDetailListProvider().pager(); }
    // The text of a transaction type.
    Q_INVOKABLE static QString getCreditType(const QString &type);

    // The view's first frame: cleared filters and the first page.
    Q_INVOKABLE void start();
    Q_INVOKABLE void pickTime(const QString &text);
    // Item 0 is every type; the list keeps its bills until the next search.
    Q_INVOKABLE void chooseType(int index);
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void reset();
    Q_INVOKABLE void loadMore(const QString &text);
    Q_INVOKABLE void exportOrders(const QString &text);

    QCoro::Task<> pickTimeTask(QString text);
    // The gate, then the export with the search text as typed (its blanks dropped).
    QCoro::Task<> exportTask(QString text);

Q_SIGNALS:
    void filterChanged();
    void billsChanged();
    // The search field is emptied and loses its focus.
    void searchCleared();

private:
    SelectedMenuController *_typeController;
};

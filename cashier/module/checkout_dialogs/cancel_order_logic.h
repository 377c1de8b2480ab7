#pragma once

// The controllers of the cancel-the-order and close-order dialogs. Both carry the same name, so
// each lives in the namespace of its dialog; QML knows them as CancelTheOrderLogic and
// CloseOrderLogic.

#include "module/checkout_dialogs/reason_choice.h"
#include "pub/entity/table/table_info.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariant>

#include <optional>

#include <QQuickItem>

namespace checkout_dialogs {
// The table a dialog was opened with: a shared TableInfo, a TableInfo value, its JSON text or its
// JSON object as a map; none otherwise.
std::optional<TableInfo> tableFromVariant(const QVariant &value);
} // namespace checkout_dialogs

namespace cancel_the_order {

// Cancels the dine-in order of a table (or closes a table that has no order yet) with a reason.
class CancelOrderLogic : public ReasonChoice {
    Q_OBJECT
    QML_NAMED_ELEMENT(CancelTheOrderLogic)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit CancelOrderLogic(QObject *parent = nullptr);

    // Takes the table of the dialog (absent when the value holds none).
    Q_INVOKABLE void onInit(const QVariant &table);
    const std::optional<TableInfo> &table() const { return _table; }
    bool busy() const { return _busy; }

    // The server call: the order's cancellation for a table waiting to be settled, else the
    // table's closing; false without a call when the table data is missing.
    QCoro::Task<bool> close();
    // "determine": on success the customer screen shows its banner, the price display goes back
    // to zero unless the table screen is open, and the dialog of `view` closes with true. A tap
    // while the call runs is ignored.
    Q_INVOKABLE void confirm(QQuickItem *view);
    QCoro::Task<bool> confirmTask(QPointer<QQuickItem> view);

Q_SIGNALS:
    void busyChanged();

private:
    std::optional<TableInfo> _table;
    bool _busy = false;
};

} // namespace cancel_the_order

namespace close_order {

// Closes the unpaid order shown in the order detail with a reason.
class CancelOrderLogic : public ReasonChoice {
    Q_OBJECT
    QML_NAMED_ELEMENT(CloseOrderLogic)
public:
    explicit CancelOrderLogic(QObject *parent = nullptr);

    Q_INVOKABLE void onInit() {}
    // The order of the open order detail; empty when none is open.
    static QString shownBusiOrderId();
    // "determine": sends the closing and closes the dialog of `view` whatever the outcome.
    Q_INVOKABLE void confirm(QQuickItem *view);
    QCoro::Task<> confirmTask(QPointer<QQuickItem> view);

private:
    bool _busy = false;
};

} // namespace close_order

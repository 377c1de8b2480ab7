#pragma once

#include "utils/seam_entry.h"

#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

// The notice shown when the server refuses an order with one of its order-check codes. With the
// refresh flag its button first has the cart recalculated with the goods' information refreshed.
class SubmitOrderAbnormalTipLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // The carts that the notice recalculates; their owners install them.
    struct Hooks {
        // Fast food: raise the goods-changed flag, await the cart calculation, clear the flag.
        std::function<QCoro::Task<>()> quickMealRecalculate;
        // Pay-first counter: recalculate the bill with the goods' information refreshed, not awaited.
        std::function<void()> advanceRecalculate;
    };
    static void setHooks(Hooks hooks);
    // Each installs one cart's recalculation and keeps the other's.
    static void setAdvanceRecalculate(std::function<void()> recalculate);
    static void setQuickMealRecalculate(std::function<QCoro::Task<>()> recalculate);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    SubmitOrderAbnormalTipLogic(QString message, bool refresh, std::optional<bool> isFromQuickMeal,
                                QObject *parent = nullptr);

    QString message() const { return _message; }
    bool busy() const { return _busy; }
    void setHandle(const DialogHandle &handle) { _handle = handle; }

    // "dialog_iUnderstand".
    Q_INVOKABLE void acknowledge();

Q_SIGNALS:
    void busyChanged();

private:
    QCoro::Task<> _acknowledge();

    QString _message;
    bool _refresh = false;
    bool _fromQuickMeal = false;
    bool _busy = false;
    DialogHandle _handle;
};

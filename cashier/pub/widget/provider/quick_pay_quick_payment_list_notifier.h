#pragma once

// The quick-pay methods the shop chose on this device, as an observable list. Empty at start;
// replaced only by saveQuickPaymentList, which also updates the shared list and the stored copy
// under "QuickPaymentList".

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QList>
#include <QObject>

class QuickPayQuickPaymentListNotifier : public QObject {
    Q_OBJECT
public:
    static QuickPayQuickPaymentListNotifier &instance();

    const QList<PayTypeInfo> &state() const { return _state; }
    // Sets the state to an empty list and then to `list` (watchers are told both times, also for
    // the same list again), replaces the shared list and starts the stored write.
    void saveQuickPaymentList(QList<PayTypeInfo> list);

    // What the panels show: this list, or the shared one while this is empty.
    static QList<PayTypeInfo> shownList();

Q_SIGNALS:
    void stateChanged();

private:
    QuickPayQuickPaymentListNotifier() = default;
    QList<PayTypeInfo> _state;
};

// The provider of the global provider container.
QuickPayQuickPaymentListNotifier &quickPayQuickPaymentLisProvider();

#pragma once

#include "utils/seam_entry.h"

// What the checkouts' deposit rows need of the customer deposits (earnest money), which another
// feature owns: the information dialog of a deposit used on the bill. Until the deposits are
// installed a tap on a deposit writes the unset-seam line once and shows nothing.

#include "pub/entity/order/tessary_deposit_list.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <functional>

struct CheckoutDepositHooks {
    // Shows what is known of a deposit used on the bill (its card).
    std::function<void(TessaryDepositList deposit)> showEarnestMoneyConsumptionOrderInfoDialog;

    static CheckoutDepositHooks &instance();
    SeamEntries entries() const;

    // The information dialog of `deposit`, as a row's tap asks for it.
    static void showInfo(const TessaryDepositList &deposit);
};

// The deposit rows' link to the information dialog, for the list view: a row hands back the
// entry it was built from.
class CheckoutDepositInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CheckoutDepositInfo(QObject *parent = nullptr);
    // `deposit` is a row's "deposit" value; anything else is ignored.
    Q_INVOKABLE void show(const QVariant &deposit) const;
};

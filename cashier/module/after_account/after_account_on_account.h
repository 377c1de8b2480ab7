#pragma once

// How the dine-in checkout finds the credit customer and the amount of an on-account payment. The
// program's own asks through the on-account dialogs (the customer the table already has, or a
// search); a test puts its own in its place.

#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class AfterAccountOnAccount {
public:
    // The credit customer and amount chosen for an on-account payment.
    struct Choice {
        qint64 amount = 0;
        QString creditUserId;
        std::optional<QString> token;
    };

    virtual ~AfterAccountOnAccount() = default;
    // The table's credit customer (already chosen or searched now) and the amount; none stops the
    // payment.
    virtual QCoro::Task<std::optional<Choice>> choose(PayTypeInfo method, qint64 remain, QString tableId) = 0;

    // The one the checkout asks: the program's own unless another was set.
    static AfterAccountOnAccount &current();
    // Puts `chooser` in place of the program's own; nullptr puts the program's own back.
    static void set(AfterAccountOnAccount *chooser);
};

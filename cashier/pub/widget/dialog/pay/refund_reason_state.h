#pragma once

// The reason chooser of the scan-payment refund: one chip per preset refund reason of the shop and
// a field for a reason of the cashier's own. Exactly one reason is chosen at a time (or none), and
// every change is reported to the dialog that holds it.

#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/widget/dialog/pay/discounts_reason.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>


class RefundReasonState : public QObject {
    Q_OBJECT
    // Each chip as {"title", "isSelect"}.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(QString chosenReason READ chosenReason NOTIFY changed)
public:
    using ChangeCallback = std::function<void(const QString &reason)>;

    // Builds the chips from the presets (in their order; an empty preset reads "--"), selects the
    // first one and reports the chosen reason (the empty text without presets).
    RefundReasonState(const QList<ShopRemarks> &presets, ChangeCallback onChange, QObject *parent = nullptr);

    QVariantList chips() const;
    QString chosenReason() const { return _chosenReason; }
    const QList<DiscountsReason> &reasons() const { return _reasons; }

    // Tapping a chip: toggles it when it is the chosen one, else makes it the chosen one; closes
    // the keyboard.
    Q_INVOKABLE void tapChip(int index);
    // The custom field changed: its trimmed text becomes the chosen reason (a chip with the same
    // title is selected, the others are not).
    Q_INVOKABLE void typeReason(const QString &text);

    void changeSelectedRefundReason(DiscountsReason reason);

Q_SIGNALS:
    void changed();

private:
    void _report();

    QList<DiscountsReason> _reasons;
    QString _chosenReason;
    ChangeCallback _onChange;
};

#pragma once

#include "pub/entity/order/pay_rows_info.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The checkouts' dialogs: discounts in conflict, the invoice, closing and cancelling an order,
// clearing a table, the activities, the free order and the order way.
namespace CheckoutDialogs {

struct DiscountConflictInputs {
    Q_GADGET
    Q_PROPERTY(QStringList names MEMBER names)
    Q_PROPERTY(QString name MEMBER name)
public:
    // The discounts that would lose effect; a caller with one may give it as `name`.
    QStringList names;
    QString name;
};
// Whether to go on though these discounts lose effect: true once agreed.
extern const DialogKind<DiscountConflictInputs, bool> discountConflict;

struct OpenVoiceInputs {
    Q_GADGET
    Q_PROPERTY(DialogActions *actions MEMBER actions)
    // Read only: a pay row has no equality, which a writable member property needs.
    Q_PROPERTY(QList<PayRowsInfo> payRows MEMBER payRows CONSTANT)
    Q_PROPERTY(qint64 remainMoney MEMBER remainMoney)
public:
    // The buttons' texts and what they run.
    DialogActions *actions = nullptr;
    // The payments of the order; none invoiceable shows the notice.
    QList<PayRowsInfo> payRows;
    // Still to pay, in fen; below 0 the change given back (deducted from the invoice).
    qint64 remainMoney = 0;
};
// The invoice confirmation; its buttons close it themselves.
extern const DialogKind<OpenVoiceInputs, void> openVoice;

// Closes the order detail's unpaid order with a reason.
extern const DialogKind<NoDialogInputs, void> closeOrder;

struct CleanTableInputs {
    Q_GADGET
    Q_PROPERTY(DialogActions *actions MEMBER actions)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
public:
    DialogActions *actions = nullptr;
    QString title;
    QString content;
};
// The confirmation before a table is cleared; its action closes it itself.
extern const DialogKind<CleanTableInputs, void> cleanTable;

struct MarketingTagsInputs {
    Q_GADGET
    Q_PROPERTY(QStringList marketingTags MEMBER marketingTags)
public:
    QStringList marketingTags;
};
// The activity tags of one goods item; returns at once.
extern const DialogKind<MarketingTagsInputs, void> viewMarketingCampaigns;

struct QuickMealInputs {
    Q_GADGET
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    // Opened from the fast-food checkout rather than the pay-first counter.
    bool isFromQuickMeal = false;
};
// The free order with its reason; returns at once.
extern const DialogKind<QuickMealInputs, void> orderFree;

struct SwitchMarketingCampaignsInputs {
    Q_GADGET
    Q_PROPERTY(QString actId MEMBER actId)
    Q_PROPERTY(bool isFromQuickMeal MEMBER isFromQuickMeal)
public:
    // The activity the order has now; empty for none.
    QString actId;
    bool isFromQuickMeal = false;
};
// The activity choice of the order; returns at once.
extern const DialogKind<SwitchMarketingCampaignsInputs, void> switchMarketingCampaigns;

// The order way of the pay-first counter; returns at once.
extern const DialogKind<QuickMealInputs, void> setAdvanceOrderType;

struct CancelTheOrderInputs {
    Q_GADGET
    Q_PROPERTY(QVariant tableInfo MEMBER tableInfo)
public:
    // The table (a shared table, or its record); none closes nothing.
    QVariant tableInfo;
};
// Cancels a table's dine-in order, or closes a table without one, with a reason: true once done.
extern const DialogKind<CancelTheOrderInputs, bool> cancelTheOrder;

void add();
} // namespace CheckoutDialogs

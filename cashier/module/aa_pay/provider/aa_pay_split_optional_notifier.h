#pragma once

// The split operations of the split editor, the split-bill cart and the pay page. Each one asks
// the server to change the split of the order in aaPayBusiOrderIdProvider and copies the whole new
// split from the reply into the providers (AaPayProviders).
//
// Operations run one at a time: one tapped while another awaits its reply is ignored (answers
// false at once), so that an older reply can never replace a newer split. Leaving the editor
// (backSplitOrder) is not one of them: it is sent and forgotten.

#include "pub/entity/order/return_preview_order_info_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

class AaPaySplitOptionalNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static AaPaySplitOptionalNotifier &instance();

    bool busy() const { return _busy; }

    // "2": puts the lines into the bill; on success the ticked lines are emptied.
    QCoro::Task<bool> addGoodsSplitOrder(QStringList itemIds, QString billId);
    // "3": takes the lines out of the bill.
    QCoro::Task<bool> removeGoodsSplitOrder(QStringList itemIds, QString billId);
    // "4": adds an empty bill.
    QCoro::Task<bool> addSplitOrder();
    // "5": deletes the bills.
    QCoro::Task<bool> deleteSplitGoods(QStringList billIds);
    // "6": dissolves the split, reads the checkout's bill again, marks the table not split and
    // closes the editor.
    QCoro::Task<bool> aaCancelSplit();
    // "7": confirms the split: the order is split, the table marked so, the checkout's bill read
    // again and the editor closed.
    QCoro::Task<bool> aaConfirmSplit();
    // "8": opens a confirmed split for editing.
    QCoro::Task<bool> editSplitOrder();
    // "9": leaves the editor without saving; no loading indicator, the reply is not used.
    void backSplitOrder();

    // Loads the split preview into the editor's providers (the same list as current and old).
    QCoro::Task<bool> aaOrderView();
    // Copies an operation's reply into the editor's providers.
    void setData(const ReturnPreviewPostOrderBillEntity &reply);

Q_SIGNALS:
    void busyChanged();

private:
    AaPaySplitOptionalNotifier() = default;
    QCoro::Task<std::optional<ReturnPreviewPostOrderBillEntity>> _handle(QString handleType, QStringList itemIds,
                                                                           QString billId, QStringList billIds,
                                                                           bool items, bool bills);
    QCoro::Task<bool> _edit(QString handleType, QStringList itemIds = {}, QString billId = {},
                            QStringList billIds = {}, bool items = false, bool bills = false);
    QCoro::Task<bool> _leave(QString handleType, bool split);
    bool _begin();
    void _end();
    static void _closeEditor();

    bool _busy = false;
};

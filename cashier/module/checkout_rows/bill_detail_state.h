#pragma once

// The bill detail every checkout shows beside its pay-type column: the bill's amounts, fees and
// discounts, the receipt switch and the settle button. The rows and texts are built here from the
// figures the checkout reports; each checkout says where its figures come from and what its taps
// do. The helpers below serve the checkouts whose bill detail also lists payments and deposits.

#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <functional>
#include <optional>

class DialogHandle;

class BillDetailState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString originalPriceKey READ originalPriceKey NOTIFY changed)
    Q_PROPERTY(QString goodsAmountText READ goodsAmountText NOTIFY changed)
    // Empty: the row is hidden.
    Q_PROPERTY(QString packingFeeText READ packingFeeText NOTIFY changed)
    Q_PROPERTY(QString taxText READ taxText NOTIFY changed)
    Q_PROPERTY(QString includeTaxText READ includeTaxText NOTIFY changed)
    // {"title", "amountText"} per service fee.
    Q_PROPERTY(QVariantList feeRows READ feeRows NOTIFY changed)
    Q_PROPERTY(bool hasPreferential READ hasPreferential NOTIFY changed)
    Q_PROPERTY(QString preferentialText READ preferentialText NOTIFY changed)
    Q_PROPERTY(QString openKey READ openKey NOTIFY changed)
    // {"title", "amountText", "actionText"} per discount entry, while unfolded.
    Q_PROPERTY(QVariantList discountRows READ discountRows NOTIFY changed)
    // Six entries or more sit in a scrolling box of fixed height.
    Q_PROPERTY(bool discountBoxScrolls READ discountBoxScrolls NOTIFY changed)
    Q_PROPERTY(QString receivableText READ receivableText NOTIFY changed)
    Q_PROPERTY(bool printChecked READ printChecked NOTIFY changed)
    Q_PROPERTY(QString settleText READ settleText NOTIFY changed)
    Q_PROPERTY(bool settleGrey READ settleGrey NOTIFY changed)
    // Why the bill cannot be paid or settled now (its total is being calculated or could not be
    // calculated); empty while it can. The settle button says it, and the pay tiles rest.
    Q_PROPERTY(QString totalRefusal READ totalRefusal NOTIFY changed)
public:
    // One fee or discount line of the bill: its caption, its discount kind (none for a fee) and fen.
    struct Line {
        QString title;
        QString type;
        qint64 amount = 0;
    };
    // What the checkout reports of its bill; amounts are fen.
    struct Figures {
        bool includesTax = false;
        qint64 goodsAmount = 0;
        std::optional<qint64> packingFee;
        std::optional<qint64> tax;
        std::optional<qint64> includeTax;
        QList<Line> fees;
        QList<Line> discounts;
        qint64 preferential = 0;
        qint64 receivable = 0;
        bool discountsOpen = false;
        bool printOn = false;
        // The money still due; none without a bill.
        std::optional<qint64> remain;
    };

    explicit BillDetailState(QObject *parent = nullptr);

    // The currency symbol ("￥" when none is set) and the amount.
    static QString money(qint64 fen);
    // The settle button's text for the money still due (fen).
    static QString getDescribe(qint64 remain);

    QString originalPriceKey() const;
    QString goodsAmountText() const;
    QString packingFeeText() const;
    QString taxText() const;
    virtual QString includeTaxText() const;
    QVariantList feeRows() const;
    bool hasPreferential() const;
    QString preferentialText() const;
    QString openKey() const;
    QVariantList discountRows() const;
    bool discountBoxScrolls() const;
    QString receivableText() const;
    bool printChecked() const { return billFigures().printOn; }
    // The refusal's text while there is one, else the money due.
    QString settleText() const;
    // Grey while there is a refusal or money is due.
    bool settleGrey() const;
    // Empty unless the checkout's total is not read (see the property); each checkout says.
    virtual QString totalRefusal() const { return QString(); }

    Q_INVOKABLE void toggleOpen();
    Q_INVOKABLE void revokeDiscount(int index) { revokeDiscountTask(index); }
    Q_INVOKABLE void printToggled(bool checked);
    Q_INVOKABLE void settleTapped() { settleTask(); }

    // The flows behind the taps, for callers that wait for them.
    virtual QCoro::Task<> revokeDiscountTask(int index) = 0;
    virtual QCoro::Task<> settleTask() = 0;

    // --- payments and deposits ---
    // {"final", "title", "amountText", "payType", "index"} per payment; `status` names the field
    // that says "2" once the money is taken. An amount not final yet has no symbol of its own.
    static QVariantList payRowsOf(const QList<PayRowsInfo> &rows, std::optional<QString> PayRowsInfo::*status);
    // The payment row at `index` for the row view (a pointer into the owner's list).
    static QVariant payRowPointer(QList<PayRowsInfo> &rows, int index);
    // {"depositNo" (in full-width brackets), "amountText", "deposit" (the entry itself, for its
    // information dialog)} per deposit used on the bill, for EarnestMoneyConsumptionCheckoutListView.
    static QVariantList depositRowsOf(const QList<TessaryDepositList> &deposits);
    // What the query dialog of one payment of the order is opened with.
    static WaitPaymentInputs waitPaymentInputs(const PayRowsInfo &row, const QString &busiOrderId);
    // A payment on account ("d", "8"), which gives no change.
    static bool isOnAccount(const PayRowsInfo &row);
    static bool hasOnAccountPayment(const QList<PayRowsInfo> &rows);
    // Tells the cashier that no change is given on an order paid on account.
    static QCoro::Task<> tellNoChangeOnAccount();
    // The staff member's right to take money off the bill (a wipe).
    static QCoro::Task<bool> askReduceRight();
    // The staff member's right to give money back.
    static QCoro::Task<bool> askRefundRight();
    // The scan-payment revoke confirmation; `confirm` gets the dialog's handle and the reason.
    static QCoro::Task<> askScanPayRevoke(PayRowsInfo row, std::function<void(DialogHandle &, QString)> confirm);
    // A pay-first payment: one not final is dropped, a scan payment goes through its confirmation
    // (closed once confirmed) and `cancelScan`, any other is cancelled as taken.
    static QCoro::Task<> revokeTakenOrPending(PayRowsInfo row, std::function<QCoro::Task<>(PayRowsInfo, bool)> cancel,
                                              std::function<void(PayRowsInfo, QString)> cancelScan);
    // The invoice dialog over the payments made; `confirmed` runs once it is confirmed, after it closed.
    static QCoro::Task<> askOpenInvoice(QList<PayRowsInfo> payList, qint64 remain, std::function<void()> confirmed);

Q_SIGNALS:
    void changed();

protected:
    static QString text(const char *key);

    // The receivable before the wipe in force ("w2").
    qint64 billWipeBase() const;

    // The bill's figures as they are now, and where its two switches go.
    virtual Figures billFigures() const = 0;
    // Grey for the money due: by default from one fen up.
    virtual bool settleGreyForRemain() const;
    virtual void setBillDiscountsOpen(bool open) = 0;
    virtual void setBillPrint(bool on) = 0;
};

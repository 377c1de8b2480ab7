#pragma once

// What the pay-first counter's panels show and where their taps lead: the cart panel and its goods
// list (ordering view), the bill list with its totals, the bill detail and the pay-type column
// (paying view). It keeps no order state: every read goes to the cart (AdvanceShoppingTrolleyLogic)
// and the bill (AdvanceBillLogic) registered at that moment, and it redraws whenever either
// signals. Its property names are those of the dine-in checkout, so one set of views serves both.

#include "module/checkout_rows/bill_detail_state.h"
#include "pub/event/event_bus_util.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

#include <memory>

class AdvanceBillLogic;
class AdvanceShoppingTrolleyLogic;
class MemberInfoProvider;
struct GoodsInfo;

class AdvanceCounterState : public BillDetailState {
    Q_OBJECT
    QML_ELEMENT
    // --- cart panel and bill list ---
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY lineCountChanged)
    Q_PROPERTY(bool wholePack READ wholePack NOTIFY changed)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString payAmountText READ payAmountText NOTIFY changed)
    // Empty: the same as the amount to pay, not shown.
    Q_PROPERTY(QString orderAmountText READ orderAmountText NOTIFY changed)
    Q_PROPERTY(QString invoicingAmountText READ invoicingAmountText NOTIFY changed)
    Q_PROPERTY(QString invoicingOrderAmountText READ invoicingOrderAmountText NOTIFY changed)
    Q_PROPERTY(QString includeTaxLine READ includeTaxLine NOTIFY changed)
    // The cart's calculation: out for more than a moment, or failed with the error's text.
    Q_PROPERTY(bool calculating READ calculating NOTIFY changed)
    Q_PROPERTY(bool calculationFailed READ calculationFailed NOTIFY changed)
    Q_PROPERTY(QString calculationFailureReason READ calculationFailureReason NOTIFY changed)
    Q_PROPERTY(QVariantList footerFeeRows READ footerFeeRows NOTIFY changed)
    Q_PROPERTY(QString remarkText READ remarkText NOTIFY changed)
    Q_PROPERTY(bool hasBill READ hasBill NOTIFY changed)
    // --- pay-type column (the dine-in checkout's names) ---
    Q_PROPERTY(bool hasMember READ hasMember NOTIFY changed)
    Q_PROPERTY(QString memberLevelName READ memberLevelName NOTIFY changed)
    Q_PROPERTY(QString memberLineText READ memberLineText NOTIFY changed)
    Q_PROPERTY(QString memberBalanceText READ memberBalanceText NOTIFY changed)
    Q_PROPERTY(QString memberCouponText READ memberCouponText NOTIFY changed)
    // The cart title's member button: "memberLogin", else the phone (card type "0") or card number.
    Q_PROPERTY(QString vipButtonText READ vipButtonText NOTIFY changed)
    Q_PROPERTY(QVariantList discountEntries READ discountEntries NOTIFY changed)
    Q_PROPERTY(QVariantList activityTiles READ activityTiles NOTIFY changed)
    Q_PROPERTY(QString activityToggleKey READ activityToggleKey NOTIFY changed)
    Q_PROPERTY(QVariantList payMethods READ payMethods NOTIFY changed)
    Q_PROPERTY(QVariantList aaPayMethods READ aaPayMethods CONSTANT)
    // --- bill detail (the dine-in bill detail's names; the amounts, fees and discounts come from
    // BillDetailState) ---
    Q_PROPERTY(QVariantList depositRows READ depositRows NOTIFY changed)
    Q_PROPERTY(QVariantList payRows READ payRows NOTIFY changed)
    Q_PROPERTY(bool invoiceShown READ invoiceShown NOTIFY changed)
    Q_PROPERTY(bool invoiceChecked READ invoiceChecked NOTIFY changed)
public:
    // Presses of the settle button closer than this to the last accepted one are ignored.
    static constexpr qint64 settleDebounceMs = 500;

    explicit AdvanceCounterState(QObject *parent = nullptr);
    ~AdvanceCounterState() override;

    // True (ignore the press) within 500 ms of the last accepted press of any settle button;
    // otherwise the press is accepted and becomes the last one.
    static bool _isInDebounceWindow();
    static qint64 &lastSettlePressMs();
    // Add-on and method texts of a cart line.
    static QString getAttach(const GoodsInfo &line);
    static QString getMethod(const GoodsInfo &line);

    QVariantList rows() const;
    int lineCount() const;
    bool wholePack() const;
    QString titleText() const;
    QString countText() const;
    QString payAmountText() const;
    QString orderAmountText() const;
    QString invoicingAmountText() const;
    QString invoicingOrderAmountText() const;
    QString includeTaxLine() const;
    bool calculating() const;
    bool calculationFailed() const;
    QString calculationFailureReason() const;
    // Asks the server for the cart's total again.
    Q_INVOKABLE void retryCalculation();
    QVariantList footerFeeRows() const;
    QString remarkText() const;
    bool hasBill() const;
    // A set meal is never scrolled to.
    Q_INVOKABLE bool isSetMeal(int index) const;

    bool hasMember() const;
    QString memberLevelName() const;
    QString memberLineText() const;
    QString memberBalanceText() const;
    QString memberCouponText() const;
    QString vipButtonText() const;
    QVariantList discountEntries() const;
    QVariantList activityTiles() const;
    QString activityToggleKey() const;
    QVariantList payMethods() const;
    QVariantList aaPayMethods() const { return {}; }

    QVariantList depositRows() const;
    QVariantList payRows() const;
    bool invoiceShown() const;
    bool invoiceChecked() const;
    // Grey also while no bill is registered.
    bool settleGreyForRemain() const override;
    // The cart's calculation is out or failed: nothing is paid or settled from its total.
    QString totalRefusal() const override;
    Q_INVOKABLE QVariant payRowAt(int index) const;

    // --- cart panel ---
    Q_INVOKABLE void selectLine(int index);
    Q_INVOKABLE void selectItem(int index, int subIndex);
    Q_INVOKABLE void setWholePack(bool on);
    Q_INVOKABLE void clearTapped() { clearTask(); }
    Q_INVOKABLE void titleTapped();
    Q_INVOKABLE void addDishTapped();
    // The quick-pay strip is enabled while the cart has lines.
    QCoro::Task<> clearTask();

    // --- pay-type column ---
    Q_INVOKABLE void discountEntryTapped(const QString &type) { discountEntryTask(type); }
    Q_INVOKABLE void activityTapped(const QString &activityId) { activityTask(activityId); }
    Q_INVOKABLE void memberButtonTapped();
    // The cart title's member button: log-in without a member; with one, the member goes to the
    // member-info provider and the balance-payment dialog opens, finishing the order by itself.
    Q_INVOKABLE void vipButtonTapped();
    Q_INVOKABLE void memberLogoutTapped();
    Q_INVOKABLE void toggleExpand();
    Q_INVOKABLE void payMethodTapped(int index) { payMethodTask(index); }
    Q_INVOKABLE void aaPayMethodTapped(int) {}
    // When the pay panel is shown anew: the activities and the verified coupons' rows.
    Q_INVOKABLE void payPanelShown();
    QCoro::Task<> discountEntryTask(QString type);
    QCoro::Task<> activityTask(QString activityId);
    QCoro::Task<> payMethodTask(int index);

    // --- bill detail ---
    Q_INVOKABLE void wipeTapped(QQuickItem *context, QPointF position) { wipeTask(QPointer<QQuickItem>(context), position); }
    Q_INVOKABLE void revokePayment(int index) { revokePaymentTask(index); }
    // The deposit row's revoke: the deposit is taken off the order at the server, then off the bill.
    Q_INVOKABLE void revokeDeposit(int index) { revokeDepositTask(index); }
    Q_INVOKABLE void queryPayment(int index);
    Q_INVOKABLE void invoiceTapped();
    Q_INVOKABLE void invoiceToggled(bool checked);
    QCoro::Task<> revokeDiscountTask(int index) override;
    QCoro::Task<> wipeTask(QPointer<QQuickItem> context, QPointF position);
    QCoro::Task<> revokePaymentTask(int index);
    QCoro::Task<> revokeDepositTask(int index);
    QCoro::Task<> openInvoiceTask();
    QCoro::Task<> settleTask() override;

Q_SIGNALS:
    void lineCountChanged();

protected:
    // The registered bill's figures.
    Figures billFigures() const override;
    void setBillDiscountsOpen(bool open) override;
    void setBillPrint(bool on) override;

private:
    AdvanceBillLogic *_bill() const;
    void _showMemberPay(bool autoFinish);
    AdvanceShoppingTrolleyLogic *_cart() const;
    bool _locked() const;
    void _follow();
    void _changed();

    QPointer<AdvanceBillLogic> _billSeen;
    QPointer<AdvanceShoppingTrolleyLogic> _cartSeen;
    QList<QMetaObject::Connection> _connections;
    int _lastLineCount = -1;
    // Held while the counter is shown, so the member handed over stays there for the dialog.
    std::shared_ptr<MemberInfoProvider> _memberInfo;
    EventSubscription _memberRefresh;
};

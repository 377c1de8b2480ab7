#pragma once

// What the fast-food checkout shows and where its taps lead: the pay-mode cart's totals line and
// add-dish button, the member card and button, the discount entries, activities and pay methods,
// and the bill detail with the finish button. It keeps no order state: every read goes to the
// fast-food cart and checkout state, and it redraws whenever either publishes. Its property names
// are those of the dine-in checkout, so the same views serve every checkout.

#include "module/checkout_rows/bill_detail_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>

class QuickMealCheckoutPayState : public BillDetailState {
    Q_OBJECT
    QML_ELEMENT
    // --- pay-mode cart ---
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString payAmountText READ payAmountText NOTIFY changed)
    // Empty: not struck through.
    Q_PROPERTY(QString orderAmountText READ orderAmountText NOTIFY changed)
    Q_PROPERTY(QString includeTaxLine READ includeTaxLine NOTIFY changed)
    // --- member card and button ---
    Q_PROPERTY(bool hasMember READ hasMember NOTIFY changed)
    Q_PROPERTY(QString memberLevelName READ memberLevelName NOTIFY changed)
    Q_PROPERTY(QString memberLineText READ memberLineText NOTIFY changed)
    Q_PROPERTY(QString memberBalanceText READ memberBalanceText NOTIFY changed)
    Q_PROPERTY(QString memberCouponText READ memberCouponText NOTIFY changed)
    Q_PROPERTY(QString vipButtonText READ vipButtonText NOTIFY changed)
    // --- pay-type column ---
    Q_PROPERTY(QVariantList discountEntries READ discountEntries NOTIFY changed)
    Q_PROPERTY(QVariantList activityTiles READ activityTiles NOTIFY changed)
    Q_PROPERTY(QString activityToggleKey READ activityToggleKey NOTIFY changed)
    Q_PROPERTY(QVariantList payMethods READ payMethods NOTIFY changed)
    Q_PROPERTY(QVariantList aaPayMethods READ aaPayMethods CONSTANT)
    // --- bill detail (the amounts, fees and discounts come from BillDetailState) ---
    Q_PROPERTY(QVariantList depositRows READ depositRows NOTIFY changed)
    Q_PROPERTY(QVariantList payRows READ payRows NOTIFY changed)
    Q_PROPERTY(bool invoiceShown READ invoiceShown NOTIFY changed)
    Q_PROPERTY(bool invoiceChecked READ invoiceChecked NOTIFY changed)
public:
    explicit QuickMealCheckoutPayState(QObject *parent = nullptr);

    // The wipe-off popup works on the receivable before the wipe in force ("w2").
    static qint64 wipeBaseAmount();

    QString countText() const;
    QString payAmountText() const;
    QString orderAmountText() const;
    QString includeTaxLine() const;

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

    // Shown whenever the cart holds an included tax, even none.
    QString includeTaxText() const override;
    QVariantList depositRows() const;
    QVariantList payRows() const;
    bool invoiceShown() const;
    bool invoiceChecked() const;
    Q_INVOKABLE QVariant payRowAt(int index) const;

    // --- pay-mode cart ---
    Q_INVOKABLE void addDishTapped();

    // --- member card and button ---
    Q_INVOKABLE void memberButtonTapped();
    Q_INVOKABLE void vipButtonTapped();
    Q_INVOKABLE void memberLogoutTapped() { memberLogoutTask(); }
    QCoro::Task<> memberLogoutTask();

    // --- pay-type column ---
    // The pay-type view's first frame: the activities are reloaded, without an error toast.
    Q_INVOKABLE void payPanelShown() { fetchCashierActList(); }
    QCoro::Task<> fetchCashierActList();
    Q_INVOKABLE void discountEntryTapped(const QString &type) { discountEntryTask(type); }
    Q_INVOKABLE void activityTapped(const QString &activityId) { activityTask(activityId); }
    Q_INVOKABLE void toggleExpand();
    Q_INVOKABLE void payMethodTapped(int index) { payMethodTask(index); }
    Q_INVOKABLE void aaPayMethodTapped(int) {}
    QCoro::Task<> discountEntryTask(QString type);
    QCoro::Task<> activityTask(QString activityId);
    QCoro::Task<> payMethodTask(int index);

    // --- bill detail ---
    Q_INVOKABLE void wipeTapped(QQuickItem *context, QPointF position) { wipeTask(QPointer<QQuickItem>(context), position); }
    Q_INVOKABLE void revokePayment(int index) { revokePaymentTask(index); }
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
    // The cart's calculation is out or failed: nothing is paid or settled from its total.
    QString totalRefusal() const override;

    // Payments have started: the pay list or the deposit list is not empty.
    static bool paymentsStarted();

protected:
    // The fast-food cart's and checkout state's figures.
    Figures billFigures() const override;
    void setBillDiscountsOpen(bool open) override;
    void setBillPrint(bool on) override;
};

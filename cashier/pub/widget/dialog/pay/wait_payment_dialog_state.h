#pragma once

// The pay-status wait dialogs: a payment answered pending (or its request failed on the way) is
// asked about once a second until it is reported paid or not paid, or until the wait runs out.
// The outcome goes to the checkout that took the payment, through its port; the dialog itself
// returns nothing. The pay-first counter and the fast-food screen ask queryPayStatus, the dine-in
// checkout queryPayResult.

#include "pub/constants/business_model.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "utils/app_clock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

#include <optional>

// What a wait dialog is opened with (the dine-in dialog has no fast-food flag).
struct WaitPaymentInputs {
    BusinessModel model = BusinessModel::advancePay;
    std::optional<qint64> amount;
    QString busiOrderId;
    QString paymentName;
    QString requestPayId;
    std::optional<QString> payId;
    // Present when a row already in the pay list is queried again.
    std::optional<int> index;
    bool isFromQuickMeal = false;

    // From the values of a dialog entry or view ("amount", "busiOrderId", ...); an undefined or
    // null value is absent.
    static WaitPaymentInputs fromValues(BusinessModel model, const QVariantMap &values);
    QVariantMap toValues() const;
};

class WaitPaymentDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int counter READ counter NOTIFY counterChanged)
public:
    static constexpr int startCount = 45;
    // A tick sends a query while the lowered counter stays above this.
    static constexpr int lastQuietCount = 15;
    static constexpr int tickMs = 1000;

    explicit WaitPaymentDialogState(QObject *parent = nullptr);
    ~WaitPaymentDialogState() override;

    // From the view: "advancePay" or "afterPay", the view's inputs, and the view itself, whose
    // dialog the state closes.
    Q_INVOKABLE void start(QQuickItem *view, const QString &model, const QVariantMap &values);
    // Copies the inputs, takes the start time and starts polling. `handle` is the dialog to close
    // (the view's when invalid).
    void initState(WaitPaymentInputs inputs, DialogHandle handle = {});
    void startQueryOrder();
    // Stops polling; replies still on their way are dropped.
    void dispose();

    int counter() const { return _counter; }
    const std::optional<QString> &currentPayId() const { return _currentPayId; }
    const WaitPaymentInputs &inputs() const { return _in; }

Q_SIGNALS:
    void counterChanged();

private:
    void _tick();
    void _setCounter(int value);
    // Ends polling for an outcome: false when an outcome was taken already.
    bool _takeOutcome();
    void _close();
    void _timeOut();
    QCoro::Task<> _queryPayStatus(QString busiOrderId);
    QCoro::Task<> _queryPayResult(std::optional<QString> payId);
    QCoro::Task<> _advanceNotPaid();

    WaitPaymentInputs _in;
    DialogHandle _handle;
    QPointer<QQuickItem> _view;
    AppTimer _timer;
    int _counter = startCount;
    std::optional<QString> _currentPayId;
    qint64 _startMs = 0;
    bool _outcomeTaken = false;
    bool _started = false;
};

// The checkout side of a pay-first or fast-food payment, shared by the wait and time-out dialogs.
namespace AdvancePayOutcome {
// The order id the checkout holds now (empty when it holds none or is not open).
QString busiOrderId(bool quickMeal);
bool payListIsEmpty(bool quickMeal);
bool isCancelPayment(bool quickMeal);
void setCancelPayment(bool quickMeal, bool cancelling);
bool isFinishingOrder(bool quickMeal);
void removePayListByPayId(bool quickMeal, const QString &payId);
// Closes the order on the server, then clears the checkout's order id whatever the answer.
QCoro::Task<> closeAndForgetOrder(bool quickMeal, QString busiOrderId);
} // namespace AdvancePayOutcome

#pragma once

#include "module/earnest_money/receive/receive_earnest_money_view_model.h"
#include "pub/widget/text_editing_controller.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// The receive-deposit form: its five inputs, the checks before a receipt, the gate, the shift
// check, the scan or cash confirmation, and what a receipt does to the form. It watches the
// shared receive state while it lives (the state is released when no form watches it).
class ReceiveEarnestMoneyMainState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fromTableOpen READ fromTableOpen WRITE setFromTableOpen NOTIFY settingsChanged)
    Q_PROPERTY(QString busiOrderId READ busiOrderIdText WRITE setBusiOrderId NOTIFY settingsChanged)
    Q_PROPERTY(ReceiveEarnestMoneyViewModel *viewModel READ viewModel CONSTANT)
    Q_PROPERTY(TextEditingController *phone READ phone CONSTANT)
    Q_PROPERTY(TextEditingController *customerName READ customerName CONSTANT)
    Q_PROPERTY(TextEditingController *paperVoucherNo READ paperVoucherNo CONSTANT)
    Q_PROPERTY(TextEditingController *remark READ remark CONSTANT)
    Q_PROPERTY(TextEditingController *amount READ amount CONSTANT)
    Q_PROPERTY(bool paperVoucherRequired READ paperVoucherRequired CONSTANT)
    // The phone keypad's limit: the country's length for +86/+852/+853, else 30.
    Q_PROPERTY(int phoneMaxLength READ phoneMaxLength NOTIFY countryChanged)
    Q_PROPERTY(QString amountDueText READ amountDueText NOTIFY amountDueChanged)
    // A receipt is under way: the payment tiles take no tap.
    Q_PROPERTY(bool paying READ paying NOTIFY payingChanged)
public:
    explicit ReceiveEarnestMoneyMainState(QObject *parent = nullptr);
    ~ReceiveEarnestMoneyMainState() override;

    bool fromTableOpen() const { return _fromTableOpen; }
    void setFromTableOpen(bool value);
    QString busiOrderIdText() const { return _busiOrderId.value_or(QString()); }
    void setBusiOrderId(const QString &id);
    ReceiveEarnestMoneyViewModel *viewModel() const { return _viewModel; }
    TextEditingController *phone() const { return _phone; }
    TextEditingController *customerName() const { return _customerName; }
    TextEditingController *paperVoucherNo() const { return _paperVoucherNo; }
    TextEditingController *remark() const { return _remark; }
    TextEditingController *amount() const { return _amount; }
    bool paperVoucherRequired() const;
    int phoneMaxLength() const;
    QString amountDueText() const;
    bool paying() const { return _paying; }

    // The toast a receipt would stop with; empty when the entries pass.
    QString checkOrder() const;
    // A tap on the payment tile `index` of the methods offered.
    Q_INVOKABLE void pay(int index);
    QCoro::Task<> payTask(int index);
    // A row of the country picker (its JSON map).
    Q_INVOKABLE void chooseCountry(const QVariantMap &country);
    Q_INVOKABLE void changeDepositType(int index);
    // The amount keypad closed: a trailing point goes.
    Q_INVOKABLE void amountKeypadClosed();
    // An edit of the paper voucher number: refused as a whole when it would hold a Chinese letter.
    Q_INVOKABLE QString acceptPaperVoucherEdit(const QString &previous, const QString &edited) const;
    // The remark took the focus: 800 ms later the form brings it into view (remarkIntoView).
    Q_INVOKABLE void remarkFocused();
    Q_INVOKABLE static void closeKeyBoard();
    // The name shown in the cash confirmation: the method's name, or just the word for cash
    // when the name begins with it.
    static QString confirmationName(const QString &paymentName);

Q_SIGNALS:
    void settingsChanged();
    void countryChanged();
    void amountDueChanged();
    void payingChanged();
    // The name, voucher and remark inputs give up the focus.
    void unfocusRequested();
    void remarkIntoView();

private:
    void _setPaying(bool paying);
    void _received(bool paid, ReceiveEarnestDepositType type);

    bool _fromTableOpen = false;
    std::optional<QString> _busiOrderId;
    int _owner = 0;
    QPointer<ReceiveEarnestMoneyViewModel> _viewModel;
    TextEditingController *_phone;
    TextEditingController *_customerName;
    TextEditingController *_paperVoucherNo;
    TextEditingController *_remark;
    TextEditingController *_amount;
    bool _paying = false;
};

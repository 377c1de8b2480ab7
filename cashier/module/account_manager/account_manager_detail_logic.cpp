#include "module/account_manager/account_manager_detail_logic.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

AccountManagerDetailLogic::AccountManagerDetailLogic(QObject *parent)
    : QObject(parent)
    , _typeController(new SelectedMenuController(this))
{
    connect(&accountManagerSelectProvider(), &AccountManagerSelectProvider::stateChanged, this,
            &AccountManagerDetailLogic::filterChanged);
    connect(&accountManagerDetailListProvider(), &AccountManagerDetailListProvider::stateChanged, this,
            &AccountManagerDetailLogic::billsChanged);
}

QStringList AccountManagerDetailLogic::typeList()
{
    return {Messages::text("vip_all_transaction_types"), Messages::text("pending_consumption"),
            Messages::text("pending_repayment"), Messages::text("debtor_refund")};
}

QString AccountManagerDetailLogic::getCreditType(const QString &type) { return AccountTexts::creditType(type); }

QVariantList AccountManagerDetailLogic::bills() const
{
    QVariantList out;
    for (const CreditList &bill : accountManagerDetailListProvider().state()) {
        const QStringList orders = bill.busiOrderId.value_or(QStringList());
        // Two numbers or more show as their count; one shows itself.
        const bool many = orders.size() >= 2;
        const QString label = many ? QString::number(orders.size()) + Messages::text("reverse_unit_word")
                                   : (orders.isEmpty() ? QString() : orders.last());
        const QStringList cells{bill.creditUserName.value_or(QString()),
                                bill.mobile.value_or(QString()),
                                AccountTexts::creditType(bill.type),
                                AccountTexts::money(bill.creditAmount),
                                AccountTexts::money(bill.discountAmount),
                                AccountTexts::repaid(bill.repayAmount),
                                AccountTexts::money(bill.refundAmount),
                                bill.repaymentName.value_or(QString()),
                                QString(),
                                bill.operateTime.value_or(QString())};
        out << QVariantMap{{QStringLiteral("cells"), cells},
                           {QStringLiteral("orders"), orders},
                           {QStringLiteral("orderLabel"), label},
                           {QStringLiteral("manyOrders"), many}};
    }
    return out;
}

void AccountManagerDetailLogic::start()
{
    accountManagerSelectProvider().initData();
    accountManagerDetailListProvider().getList(true, QString());
}

void AccountManagerDetailLogic::pickTime(const QString &text) { pickTimeTask(text); }

QCoro::Task<> AccountManagerDetailLogic::pickTimeTask(QString text)
{
    const AccountState filter = accountManagerSelectProvider().state();
    const std::optional<SelectDateResult> picked = co_await pickAccountRange(filter);
    if (!picked)
        co_return;
    accountManagerSelectProvider().changeSelectTime(*picked);
    const QString nameOrMobile = text.trimmed();
    co_await accountManagerDetailListProvider().getList(true, nameOrMobile);
}

void AccountManagerDetailLogic::chooseType(int index)
{
    accountManagerSelectProvider().changeSelectType(index <= 0 ? std::nullopt : std::optional<QString>(QString::number(index)));
}

void AccountManagerDetailLogic::search(const QString &text)
{
    accountManagerDetailListProvider().getList(true, text.trimmed());
}

void AccountManagerDetailLogic::reset()
{
    Q_EMIT searchCleared();
    _typeController->reset();
    accountManagerSelectProvider().initData();
    accountManagerDetailListProvider().getList(true, QString());
}

void AccountManagerDetailLogic::loadMore(const QString &text)
{
    accountManagerDetailListProvider().getList(false, text.trimmed());
}

void AccountManagerDetailLogic::exportOrders(const QString &text) { exportTask(text); }

QCoro::Task<> AccountManagerDetailLogic::exportTask(QString text)
{
    const QString title = Messages::text("debt_authorization_debtExport");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::debtExport);
    if (!granted)
        co_return;
    const QString nameOrMobile = text.trimmed();
    co_await accountManagerDetailListProvider().exportListCashierOrder(nameOrMobile);
}

#include "moc_account_manager_detail_logic.cpp"

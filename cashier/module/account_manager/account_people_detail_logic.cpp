/*
 * Turns one customer's card and bills into texts for the view and carries out the actions on them.
 * Customer, filter and bills live in three shared providers; their stateChanged signals are passed
 * on as this object's own, and the getters read the providers at the moment of the call. Changing
 * the filter does not load by itself here, so the methods that change it start the first page
 * afterwards. A repayment passes the permission check and a check of the used amount before its
 * dialog opens.
 */
#include "module/account_manager/account_people_detail_logic.h"

#include "intl/messages.h"
#include "module/account_manager/account_manager_dialog_utils.h"
#include "module/account_manager/account_manager_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/ext/string_ext.h"
#include "utils/app_toast.h"

#include <QPointer>

AccountPeopleDetailLogic::AccountPeopleDetailLogic(QObject *parent)
    : QObject(parent)
{
    // Each signal is joined straight to one of this object's signals. With this as the receiver,
    // Qt drops the connections when the controller is destroyed, though the providers live on.
    connect(&accountPeopleDetailProvider(), &AccountPeopleDetailProvider::stateChanged, this,
            &AccountPeopleDetailLogic::customerChanged);
    connect(&accountPeopleSelectProvider(), &AccountPeopleSelectProvider::stateChanged, this,
            &AccountPeopleDetailLogic::filterChanged);
    connect(&accountDetailListProvider(), &AccountDetailListProvider::stateChanged, this,
            &AccountPeopleDetailLogic::billsChanged);
}

QString AccountPeopleDetailLogic::userName() const
{
    // The state is empty while no customer is held, so the getters test it before they read a
    // field.
    const auto &customer = accountPeopleDetailProvider().state();
    return customer ? customer->userName.value_or(QString()) : QString();
}

QString AccountPeopleDetailLogic::mobile() const
{
    const auto &customer = accountPeopleDetailProvider().state();
    return StringExt::hiddenMobile(customer ? customer->mobile : std::nullopt);
}

QString AccountPeopleDetailLogic::creditLimit() const
{
    const auto &customer = accountPeopleDetailProvider().state();
    // A missing customer and a missing amount both reach money() as no value, so the text for
    // either is decided there.
    return AccountTexts::money(customer ? customer->creditLimit : std::nullopt);
}

QString AccountPeopleDetailLogic::creditLimitAvailable() const
{
    const auto &customer = accountPeopleDetailProvider().state();
    return AccountTexts::money(customer ? customer->creditLimitAvailable : std::nullopt);
}

QString AccountPeopleDetailLogic::creditLimitUsed() const
{
    const auto &customer = accountPeopleDetailProvider().state();
    return AccountTexts::money(customer ? customer->creditLimitUsed : std::nullopt);
}

QVariantList AccountPeopleDetailLogic::bills() const
{
    QVariantList out;
    for (const CreditList &bill : accountDetailListProvider().state()) {
        // A row is a list without names, so its cells are known by position: 0 is the order id, 3
        // the credit amount, 7 the repayment name. A text put in between would shift those after
        // it.
        out << QStringList{bill.creditOrderId.value_or(QString()),
                           AccountTexts::creditType(bill.type),
                           bill.operateTime.value_or(QString()),
                           AccountTexts::money(bill.creditAmount),
                           AccountTexts::money(bill.discountAmount),
                           AccountTexts::repaid(bill.repayAmount),
                           AccountTexts::money(bill.refundAmount),
                           bill.repaymentName.value_or(QString())};
    }
    return out;
}

void AccountPeopleDetailLogic::start()
{
    // Has to come before getList(true); the other way round it would run with the new load already
    // on its way.
    accountDetailListProvider().restData();
    accountDetailListProvider().getList(true);
}

void AccountPeopleDetailLogic::pickTime() { pickTimeTask(); }

QCoro::Task<> AccountPeopleDetailLogic::pickTimeTask()
{
    const AccountState filter = accountPeopleSelectProvider().state();
    const std::optional<SelectDateResult> picked = co_await pickAccountRange(filter);
    // Without a picked range the filter and the bills stay as they are.
    if (!picked)
        co_return;
    accountPeopleSelectProvider().changeSelectTime(*picked);
    co_await accountDetailListProvider().getList(true);
}

void AccountPeopleDetailLogic::search() { accountDetailListProvider().getList(true); }

void AccountPeopleDetailLogic::reset()
{
    // The filter is cleared first, so that the load after it does not go out with the old range.
    accountPeopleSelectProvider().initData();
    accountDetailListProvider().getList(true);
}

void AccountPeopleDetailLogic::loadMore() { accountDetailListProvider().getList(false); }

void AccountPeopleDetailLogic::repay() { repayTask(); }

QCoro::Task<> AccountPeopleDetailLogic::repayTask()
{
    const QString title = Messages::text("debt_authorization_debtReturn");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::debtReturn);
    if (!granted)
        co_return;
    // The customer as the card shows it now; none while it loads, which the button waits for.
    const std::optional<CreditUserInfo> customer = accountPeopleDetailProvider().state();
    if (!customer)
        co_return;
    // A missing amount counts as 0, so it gets the toast just as zero or a negative amount does;
    // from 1 upwards the dialog opens.
    if (customer->creditLimitUsed.value_or(0) < 1) {
        AppToast::showToast(Messages::text("current_account_people_no_need_repay"));
        co_return;
    }
    // The dialog takes the list's entity, so the customer is carried over field by field. Amounts
    // change from numbers to text, 2500 to "2500" and a missing one to "0"; fields not named here,
    // such as the mobile number, keep their defaults.
    CreditUserList user;
    user.creditLimit = QString::number(customer->creditLimit.value_or(0));
    user.creditLimitUsed = QString::number(customer->creditLimitUsed.value_or(0));
    user.userName = customer->userName;
    user.creditUserId = customer->creditUserId;
    // Captures nothing, so it does not depend on this controller still being there when the dialog
    // has closed. The customer list starts again from its first page, without a filter.
    const std::function<void()> reload = [] { accountManagerUserListProvider().getUserList(true); };
    co_await AccountManagerDialogUtils::showRepaymentDialog(user, reload);
}

#include "moc_account_people_detail_logic.cpp"

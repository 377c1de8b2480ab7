/*
 * Draws the cart of one bill of a split order from two sources: the bill comes from the split-bill
 * state, while selection, batch mode and remark come from the checkout's cart controller. Changes
 * in either source, or in the checkout, are passed on as the single signal changed, after which
 * the getters read everything afresh. Row taps go back to the cart controller, so the selected
 * position lives there and rows() picks it up on the next read. Adding dishes and assigning goods
 * leave for other pages through coroutines.
 */
#include "module/aa_pay/view/aa_pay_shopping_trolley_state.h"

#include "pub/entity/codes/split_bill_pay_status.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "module/aa_pay/dialog/aa_pay_dialog_utils.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/aa_pay/provider/aa_pay_split_optional_notifier.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/config/cart_line_text.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/ext/int_formating.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
// Null until the cart controller is registered; the getters then fall back to empty values and the
// row taps do nothing.
AfterAccountShoppingTrolleyLogic *trolleyCart()
{
    return AfterAccountShoppingTrolleyLogic::isRegistered() ? AfterAccountShoppingTrolleyLogic::to() : nullptr;
}
// Points into the split-bill state, so it is fetched again in each getter and not kept between
// calls.
const BillData *trolleyBill() { return AaPayProviders::instance().shownBill(); }

// Made outside the coroutines: g++ 12 cannot keep a string literal's static data in their frames.
void trolleyOpenEditor() { AppNavigator::instance().push(QStringLiteral("/splitGoodsView")); }
QString addGoodsTitle() { return Messages::text(QStringLiteral("account_authorization_orderAddNewGoods")); }
void toastPaidOrder() { AppToast::showToastCenter(Messages::text(QStringLiteral("paymentOrderCannotAddDishesToast"))); }
// Hands over the goods of the whole order from the cart controller, not the lines of the shown
// bill, together with the table and the order's amount.
void openOrdering(AfterAccountShoppingTrolleyLogic *c)
{
    AppNavigator::instance().replace(QStringLiteral("/afterOrderMeal"),
                                     {{QStringLiteral("tableKey"), QVariant::fromValue(c->table())},
                                      {QStringLiteral("oldGoodsListKey"), QVariant::fromValue(c->goodsList)},
                                      {QStringLiteral("addMealKey"), true},
                                      {QStringLiteral("goodsAmountKey"), c->goodsAmount}});
}
} // namespace

AaPayShoppingTrolleyState::AaPayShoppingTrolleyState(QObject *parent) : QObject(parent)
{
    AaPayProviders &split = AaPayProviders::instance();
    connect(&split, &AaPayProviders::billModelListChanged, this, &AaPayShoppingTrolleyState::changed);
    connect(&split, &AaPayProviders::billSwitchBarIndexChanged, this, &AaPayShoppingTrolleyState::changed);
    connect(&split, &AaPayProviders::aaPayGoodsListChanged, this, &AaPayShoppingTrolleyState::changed);
    // The cart controller and the checkout are looked up once, here, so they have to be registered
    // before this object is made for their updates to arrive.
    if (AfterAccountShoppingTrolleyLogic *c = trolleyCart())
        connect(c, &AfterAccountShoppingTrolleyLogic::updated, this, &AaPayShoppingTrolleyState::changed);
    if (AfterAccountCashierLogic::isRegistered())
        connect(AfterAccountCashierLogic::to(), &AfterAccountCashierLogic::updated, this, &AaPayShoppingTrolleyState::changed);
}

// The status alone is not enough: a bill marked paid still counts as open while money remains on
// it. An absent status compares unequal to paid and gives false, as does a missing bill or
// checkout.
bool AaPayShoppingTrolleyState::isHasPaid(const std::optional<QString> &payStatus)
{
    if (payStatus != SplitBillPayStatus::paid || !trolleyBill() || !AfterAccountCashierLogic::isRegistered())
        return false;
    return AfterAccountCashierLogic::to()->getBillRemainMoney() == 0;
}

bool AaPayShoppingTrolleyState::paid() const
{
    const BillData *bill = trolleyBill();
    return bill && isHasPaid(bill->payStatus);
}

// Wording is borrowed by filling a temporary controller with the bill's lines, which leaves the
// goods list of the live cart untouched. Selection and batch mode are copied first, because rowAt
// words a row from the controller's own fields. Without a live cart the temporary one keeps its
// defaults.
QVariantList AaPayShoppingTrolleyState::rows() const
{
    QVariantList out;
    const BillData *bill = trolleyBill();
    if (!bill || !bill->goodsList)
        return out;
    // The cart controller words the rows; here it is given the bill's lines instead of the order's.
    AfterAccountShoppingTrolleyLogic scratch;
    if (AfterAccountShoppingTrolleyLogic *c = trolleyCart()) {
        scratch.selectPosValue = c->selectPosValue;
        scratch.inBatchOperationValue = c->inBatchOperationValue;
    }
    scratch.goodsList = *bill->goodsList;
    // Asked once before the loop, since the answer belongs to the bill and is the same for each
    // row.
    const bool isPaid = paid();
    for (int i = 0; i < scratch.goodsList.size(); ++i) {
        QVariantMap row = scratch.rowAt(i);
        row[QStringLiteral("paid")] = isPaid;
        // The copied position may fall on this row, so the highlight is taken off again for a paid
        // bill.
        if (isPaid)
            row[QStringLiteral("isSelected")] = false;
        out << row;
    }
    return out;
}

bool AaPayShoppingTrolleyState::batch() const
{
    const AfterAccountShoppingTrolleyLogic *c = trolleyCart();
    return c && c->inBatchOperation();
}

QString AaPayShoppingTrolleyState::remarkText() const
{
    const AfterAccountShoppingTrolleyLogic *c = trolleyCart();
    return c ? c->orderRemarkText() : QString();
}

// Counts the goods lines that are on no bill yet, not the pieces in them.
int AaPayShoppingTrolleyState::unassignedCount() const { return int(AaPayProviders::instance().aaPayGoodsList().size()); }

bool AaPayShoppingTrolleyState::hasBill() const { return trolleyBill() != nullptr; }

int AaPayShoppingTrolleyState::lineCount() const
{
    const BillData *bill = trolleyBill();
    return bill && bill->goodsList ? int(bill->goodsList->size()) : 0;
}

QString AaPayShoppingTrolleyState::totalText() const
{
    const BillData *bill = trolleyBill();
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(bill ? bill->totalAmount.value_or(0) : 0);
}

// The two amounts are compared as optionals, so two absent values are equal and give an empty
// text. With a bill amount of 1200 and a total of 1000 the 1200 is formatted; with 1000 and 1000
// nothing is shown. No currency symbol is put in front here, unlike in totalText.
QString AaPayShoppingTrolleyState::billAmountText() const
{
    const BillData *bill = trolleyBill();
    if (!bill || bill->billAmount == bill->totalAmount)
        return QString();
    return IntFormating::currencyFormatWithDef(bill->billAmount.value_or(0));
}

void AaPayShoppingTrolleyState::rowTapped(int index)
{
    if (AfterAccountShoppingTrolleyLogic *c = trolleyCart())
        c->setSelectPos(index);
}

void AaPayShoppingTrolleyState::subRowTapped(int index, int item)
{
    if (AfterAccountShoppingTrolleyLogic *c = trolleyCart())
        c->setSubSelectPos(index, item);
}

// The returned task is dropped: QCoro starts a coroutine at once and it runs on without its Task
// object.
void AaPayShoppingTrolleyState::assignFirstTapped() { assignFirst(); }

QCoro::Task<> AaPayShoppingTrolleyState::assignFirst()
{
    // The editor loads the split itself when this fails.
    (void)co_await AaPaySplitOptionalNotifier::instance().editSplitOrder();
    trolleyOpenEditor();
}

void AaPayShoppingTrolleyState::addDishTapped() { addDish(); }

// Permission comes first and the payment check second, so a payment made during the wait still
// stops the page from opening. The cart controller is also looked up only after the wait, as it
// may have gone by then.
QCoro::Task<> AaPayShoppingTrolleyState::addDish()
{
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(
        addGoodsTitle(), StaffPermissionType::orderAddNewGoods);
    if (!allowed)
        co_return;
    // A split order takes no more dishes once any bill has been paid into.
    if (AfterAccountCashierLogic::isRegistered() && !AfterAccountCashierLogic::to()->payList.isEmpty()) {
        toastPaidOrder();
        co_return;
    }
    AfterAccountShoppingTrolleyLogic *c = trolleyCart();
    if (!c)
        co_return;
    openOrdering(c);
}

void AaPayShoppingTrolleyState::printTapped() { AAPayDialogUtils::showAaPrintOrderDialog(); }

#include "moc_aa_pay_shopping_trolley_state.cpp"

/*
 * Backs the split editor: it turns the unassigned goods and the bills into maps for the view, and
 * turns taps into calls on the split notifier. Four signals of the shared split state mark the
 * bill maps stale and raise changed; the maps are rebuilt on the next read. Edits are started and
 * not waited for, so their outcome comes back through that shared state. Confirming and leaving
 * are coroutines, as they may have to wait for a dialog. The page calls start() to load the split,
 * and until the lines are there confirm does nothing.
 */
#include "module/aa_pay/view/split_goods_view_state.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/aa_pay/provider/aa_pay_split_optional_notifier.h"
#include "module/config/cart_line_text.h"
#include "module/config/goods_util.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_toast.h"

#include <QPointer>

namespace {
const QString paid = QStringLiteral("1");

// An absent goods list and an empty one both count as no goods.
bool hasGoods(const BillData &bill) { return bill.goodsList && !bill.goodsList->isEmpty(); }

QString plainMoney(std::optional<qint64> fen) { return IntFormating::currencyFormatWithDef(fen.value_or(0)); }

// The task is moved into the parameter of a small coroutine, whose frame keeps it alive until it
// has finished. The lambda must not capture anything: it is destroyed at the end of the statement,
// while the coroutine may still be suspended.
void detach(QCoro::Task<> task)
{
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}

void detachBool(QCoro::Task<bool> task)
{
    [](QCoro::Task<bool> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}

QVariantMap line(const QString &label, std::optional<qint64> amount)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("amount"), plainMoney(amount)}};
}

// _refreshBills compares these maps to find changed cards, so whatever the card displays has to be
// in the map; a value left out would change without a new revision. canDelete is the answer for
// the whole order and is narrowed here to the current, unpaid card.
QVariantMap card(const BillData &bill, bool current, bool canDelete)
{
    QVariantList rows;
    for (const GoodsInfo &g : bill.goodsList.value_or(QList<GoodsInfo>())) {
        const std::optional<qint64> original = g.getOriginalPrice();
        const qint64 shown = g.getShowPrice();
        // The original price is given only when it differs from the shown one: 1200 against 1000
        // gives both, 1000 against 1000 leaves it empty.
        rows << QVariantMap{{QStringLiteral("name"), g.languageSkuName.value_or(QString())},
                            {QStringLiteral("qty"), SplitGoodsViewState::quantityText(g)},
                            {QStringLiteral("price"), plainMoney(shown)},
                            {QStringLiteral("original"),
                             original && *original != shown ? plainMoney(original) : QString()}};
    }
    QVariantList fees;
    // Fees that are absent, zero or negative get no line.
    const auto fee = [&](const char *key, std::optional<qint64> amount) {
        if (amount.value_or(0) > 0)
            fees << line(Messages::text(QString::fromLatin1(key)), amount);
    };
    fee("oriGoodsFeeTotal", bill.goodsAmount);
    fee("packageFeeTotal", bill.packageFeeAmount);
    fee("taxFeeTotal", bill.taxAmount);
    fee("serviceFeeTotal", bill.serviceFeeAmount);
    QVariantList discounts;
    for (const DiscountInfo &d : bill.discountList.value_or(QList<DiscountInfo>()))
        if (d.discountPrice.value_or(0) > 0)
            discounts << line(d.discountTypeDesc.value_or(QString()), d.discountPrice);
    const bool isPaid = bill.payStatus == paid;
    // The show flags test for non-zero but the totals for above zero, so a bill amount of -100
    // shows the fee block with an empty total.
    return {{QStringLiteral("name"), bill.billName.value_or(QString())},
            {QStringLiteral("current"), current},
            {QStringLiteral("paid"), isPaid},
            {QStringLiteral("hasGoods"), hasGoods(bill)},
            {QStringLiteral("rows"), rows},
            {QStringLiteral("editable"), current && !isPaid},
            {QStringLiteral("canDelete"), current && canDelete && !isPaid},
            {QStringLiteral("showFee"), bill.billAmount.value_or(0) != 0},
            {QStringLiteral("fees"), fees},
            {QStringLiteral("feeTotal"), bill.billAmount.value_or(0) > 0 ? plainMoney(bill.billAmount) : QString()},
            {QStringLiteral("showDiscount"), bill.billDiscountAmount.value_or(0) != 0},
            {QStringLiteral("discounts"), discounts},
            {QStringLiteral("discountTotal"),
             bill.billDiscountAmount.value_or(0) > 0 ? plainMoney(bill.billDiscountAmount) : QString()},
            {QStringLiteral("total"), plainMoney(bill.totalAmount)}};
}

// Texts of the coroutines below, made outside them (g++ 12 cannot keep a string literal's
// static data in a coroutine frame).
DialogAlertOptions yesNo()
{
    DialogAlertOptions options;
    options.positiveDes = Messages::text(QStringLiteral("determine"));
    options.negativeDes = Messages::text(QStringLiteral("cancel"));
    return options;
}

QString emptyBillsText(const QStringList &names)
{
    return Messages::text(QStringLiteral("aa_order_not_split_delete"),
                          {QStringLiteral("[") + names.join(QStringLiteral(", ")) + QStringLiteral("]")});
}

QString notSavedText() { return Messages::text(QStringLiteral("aa_split_not_save")); }

void toastTooFewBills() { AppToast::showToast(Messages::text(QStringLiteral("aa_split_limit_2"))); }
} // namespace

SplitGoodsViewState::SplitGoodsViewState(QObject *parent) : QObject(parent)
{
    AaPayProviders &p = AaPayProviders::instance();
    // The braces form one initializer list, so the four signals must have the same type; a signal
    // with other arguments needs its own connect.
    for (auto signal : {&AaPayProviders::aaPayGoodsListChanged, &AaPayProviders::orderBillListChanged,
                        &AaPayProviders::billSwitchOrderChanged, &AaPayProviders::selectedGoodsListChanged})
        connect(&p, signal, this, [this] {
            // Marked stale before the signal goes out, because a slot that reads bills() straight
            // away would otherwise get the old maps.
            _billsFresh = false;
            Q_EMIT changed();
        });
}

bool SplitGoodsViewState::goodsLoaded() const { return AaPayProviders::instance().aaPayGoodsLines() != nullptr; }

// Lines that are not loaded yet count as not assigned, which keeps confirmAsync from running on an
// unknown split.
bool SplitGoodsViewState::allAssigned() const
{
    const AaGoodsLines &lines = AaPayProviders::instance().aaPayGoodsLines();
    return lines && lines->isEmpty();
}

// Goods sold by weight show their weight, others their count; an absent value reads as 0.
QString SplitGoodsViewState::quantityText(const GoodsInfo &line)
{
    if (GoodsUtil::isWeightGood(line.spuType))
        return cart_line_text::weight(line.goodsWeight.value_or(0));
    return QString::number(line.num.value_or(0));
}

QVariantList SplitGoodsViewState::goodsRows() const
{
    const AaPayProviders &p = AaPayProviders::instance();
    QVariantList rows;
    const AaGoodsLines &lines = p.aaPayGoodsLines();
    if (!lines)
        return rows;
    for (const GoodsInfo &g : *lines) {
        const std::optional<qint64> original = g.getOriginalPrice();
        const qint64 shown = g.getShowPrice();
        rows << QVariantMap{{QStringLiteral("name"), cart_line_text::name(g.languageSkuName, g.skuName)},
                            {QStringLiteral("qty"), QStringLiteral("*") + quantityText(g)},
                            {QStringLiteral("price"), cart_line_text::money(shown)},
                            {QStringLiteral("original"),
                             original && *original != shown ? cart_line_text::money(*original) : QString()},
                            {QStringLiteral("ticked"), p.isSelected(&g)}};
    }
    return rows;
}

QString SplitGoodsViewState::addText() const
{
    const BillData *bill = AaPayProviders::instance().currentEditorBill();
    if (!bill)
        return {};
    return Messages::text(QStringLiteral("aa_add_t_bill"), {bill->billName.value_or(QString())});
}

bool SplitGoodsViewState::addEnabled() const { return !AaPayProviders::instance().selectedGoodsList()->isEmpty(); }

int SplitGoodsViewState::currentIndex() const { return AaPayProviders::instance().currentIndex(); }

// Rebuilds the maps at most once per change and gives a new revision only to cards whose map
// differs. With revisions 4, 5, 6 and a change in the second card alone the result is 4, 7, 6.
// Moving the current card renews two of them, since the "current" value changes in both.
void SplitGoodsViewState::_refreshBills() const
{
    if (_billsFresh)
        return;
    const AaPayProviders &p = AaPayProviders::instance();
    const bool canDelete = limitBillMin2();
    QVariantList out;
    const QList<BillData> &list = *p.orderBillList();
    // Keeps the revisions of the cards that remain; the slots added for new cards are filled in
    // the loop below.
    _billRevisions.resize(list.size());
    for (int i = 0; i < list.size(); ++i) {
        out << card(list.at(i), i == p.currentIndex(), canDelete);
        // Compares with the maps of the previous build, so _bills may be replaced only after the
        // loop.
        if (i >= _bills.size() || _bills.at(i) != out.at(i))
            _billRevisions[i] = ++_lastRevision;
    }
    _bills = out;
    _billsFresh = true;
}

QVariantList SplitGoodsViewState::bills() const
{
    _refreshBills();
    return _bills;
}

QList<int> SplitGoodsViewState::billRevisions() const
{
    _refreshBills();
    return _billRevisions;
}

QVariantMap SplitGoodsViewState::billAt(int index) const
{
    _refreshBills();
    return index >= 0 && index < _bills.size() ? _bills.at(index).toMap() : QVariantMap();
}

// Empty bills do not count: three bills of which one is empty pass, two bills of which one is
// empty do not.
bool SplitGoodsViewState::limitBillMin2()
{
    int withGoods = 0;
    for (const BillData &bill : *AaPayProviders::instance().orderBillList())
        if (hasGoods(bill))
            ++withGoods;
    return withGoods >= 2;
}

QStringList SplitGoodsViewState::billListIsHasEmpty()
{
    QStringList names;
    for (const BillData &bill : *AaPayProviders::instance().orderBillList())
        if (!hasGoods(bill))
            names << bill.billName.value_or(QString());
    return names;
}

// Uses the same test and order as billListIsHasEmpty, so the ids belong to the names shown in the
// dialog.
QStringList SplitGoodsViewState::getListBillIdIsHasEmpty()
{
    QStringList ids;
    for (const BillData &bill : *AaPayProviders::instance().orderBillList())
        if (!hasGoods(bill))
            ids << bill.billId.value_or(QString());
    return ids;
}

void SplitGoodsViewState::start()
{
    detachBool(AaPaySplitOptionalNotifier::instance().aaOrderView());
    AaPayProviders::instance().resetCurrentIndex();
}

void SplitGoodsViewState::toggleGoods(int row)
{
    AaPayProviders &p = AaPayProviders::instance();
    // A row for which lineAt finds no line is ignored.
    if (const AaGoodsLine line = AaPayProviders::lineAt(p.aaPayGoodsLines(), row))
        p.changeSelectedGoods(line);
}

void SplitGoodsViewState::addToBill()
{
    AaPayProviders &p = AaPayProviders::instance();
    const BillData *bill = p.currentEditorBill();
    if (!bill || p.selectedGoodsList()->isEmpty())
        return;
    // The ids are copied out before the call, so the request does not depend on the selection
    // staying as it is.
    QStringList ids;
    for (const AaGoodsLine &line : *p.selectedGoodsList())
        ids << line->itemId.value_or(QString());
    detachBool(AaPaySplitOptionalNotifier::instance().addGoodsSplitOrder(ids, bill->billId.value_or(QString())));
}

// The card index must still be the current one, so a tap on another card cannot remove a line from
// the current bill. A paid bill keeps its goods. These are the conditions under which card() marks
// a bill editable.
void SplitGoodsViewState::removeGoods(int card, int line)
{
    AaPayProviders &p = AaPayProviders::instance();
    const BillData *bill = p.currentEditorBill();
    if (!bill || card != p.currentIndex() || bill->payStatus == paid)
        return;
    const QList<GoodsInfo> lines = bill->goodsList.value_or(QList<GoodsInfo>());
    if (line < 0 || line >= lines.size())
        return;
    detachBool(AaPaySplitOptionalNotifier::instance().removeGoodsSplitOrder({lines.at(line).itemId.value_or(QString())},
                                                                          bill->billId.value_or(QString())));
}

void SplitGoodsViewState::addBill() { detachBool(AaPaySplitOptionalNotifier::instance().addSplitOrder()); }

// Repeats the conditions behind the card's canDelete. The count is taken before the deletion: two
// filled bills allow it, and the one left is then refused by confirmAsync.
void SplitGoodsViewState::deleteBill(int card)
{
    AaPayProviders &p = AaPayProviders::instance();
    const BillData *bill = p.currentEditorBill();
    if (!bill || card != p.currentIndex() || bill->payStatus == paid || !limitBillMin2())
        return;
    detachBool(AaPaySplitOptionalNotifier::instance().deleteSplitGoods({bill->billId.value_or(QString())}));
}

// A paid bill cannot become the current card; false tells the caller that the choice was not
// taken.
bool SplitGoodsViewState::selectCard(int card)
{
    AaPayProviders &p = AaPayProviders::instance();
    const QList<BillData> &list = *p.orderBillList();
    if (card < 0 || card >= list.size() || list.at(card).payStatus == paid)
        return false;
    p.setBillSwitchOrder(card);
    return true;
}

void SplitGoodsViewState::cancel() { detachBool(AaPaySplitOptionalNotifier::instance().aaCancelSplit()); }

void SplitGoodsViewState::confirm() { detach(confirmAsync()); }

void SplitGoodsViewState::back() { detach(backAsync()); }

// The checks run from cheap to interactive: goods left over, too few filled bills, then empty
// bills. Deleting the empty ones ends this run without confirming. With goods on A and B and none
// on C, the dialog names [C], a yes deletes C, and the split is confirmed only by another tap.
QCoro::Task<> SplitGoodsViewState::confirmAsync()
{
    if (!allAssigned())
        co_return;
    if (!limitBillMin2()) {
        toastTooFewBills();
        co_return;
    }
    const QStringList empty = billListIsHasEmpty();
    if (!empty.isEmpty()) {
        // Collected before the dialog opens, so the bills deleted are the ones it named, even if
        // the list changes meanwhile.
        const QStringList ids = getListBillIdIsHasEmpty();
        const DialogAlertOptions options = yesNo();
        const QString text = emptyBillsText(empty);
        const std::optional<QVariant> answer =
            co_await DialogUtils::showAlertDialog(text, [](const DialogHandle &h) { h.close(true); }, options);
        // A dialog closed without an answer counts as no.
        if (!answer || answer->toBool() != true)
            co_return;
        co_await AaPaySplitOptionalNotifier::instance().deleteSplitGoods(ids);
        co_return;
    }
    co_await AaPaySplitOptionalNotifier::instance().aaConfirmSplit();
}

// The route is checked because the dialog in backAsync takes time; if another page is on top by
// then, a pop would close that one.
void SplitGoodsViewState::_closePage()
{
    AppNavigator &navigator = AppNavigator::instance();
    if (navigator.currentRoute() == QLatin1String("/splitGoodsView"))
        navigator.pop();
}

// Asks only when the editor holds changes; a no keeps the page and the changes. Otherwise the page
// closes first and backSplitOrder follows, with or without a question before it.
QCoro::Task<> SplitGoodsViewState::backAsync()
{
    if (AaPayProviders::instance().editorChanged()) {
        const DialogAlertOptions options = yesNo();
        const QString text = notSavedText();
        const std::optional<QVariant> answer =
            co_await DialogUtils::showAlertDialog(text, [](const DialogHandle &h) { h.close(true); }, options);
        if (!answer || answer->toBool() != true)
            co_return;
    }
    _closePage();
    AaPaySplitOptionalNotifier::instance().backSplitOrder();
}

#include "moc_split_goods_view_state.cpp"

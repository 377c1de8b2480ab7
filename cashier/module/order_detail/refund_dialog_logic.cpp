/*
 * Holds what a refund dialog offers, what is ticked in it and what is finally sent. Goods and fees
 * load through separate coroutines into lists, and the selections store indexes into those lists,
 * so a reload has to clear them together. Each tick or accepted step runs calculateCommitInfo,
 * which rebuilds the request lines, the amount and the "all selected" flag from the counts, and
 * _update then tells the view. commitRefundInfo copies these results before its first wait,
 * records the action, sends one of three requests and settles the record.
 */
#include "module/order_detail/refund_dialog_logic.h"

#include "module/payment_recovery/money_action_guard.h"
#include "pub/service/money_action_book.h"
#include "module/order_detail/order_detail_dialog_args.h"
#include "pub/constants/flag_codes.h"

#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/order_record_api.h"
#include "pub/entity/base/clamped_math.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/get_logic/local_remark_logic.h"
#include "pub/log/log_work.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/text_editing_controller.h"
#include "utils/app_toast.h"

#include <QPointer>

#include <algorithm>

#include <vector>

using GoodsLine = OrderDetailGoods::GoodsDetailInfo;
using AddOn = OrderDetailGoods::Supplies;

namespace {

// Also used for ids in the request, so a line without a goods or fee id is sent with "--".
QString dashedIfEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("--");
}

// A choice the order may leave unsaid: none for a null value.
std::optional<bool> optionalBool(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toBool();
}

QString flagText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// `sum` + `term`, held within qint64 (a count or an amount of a broken reply may be absurd).
qint64 heldSum(qint64 sum, __int128 term) { return entity::clampToQint64(__int128(sum) + entity::clampToQint64(term)); }

} // namespace

RefundDialogLogic::RefundDialogLogic(const OrderDetailDialogs::RefundInputs &inputs, QObject *parent)
    : QObject(parent)
    , _tabTitles{Messages::text("fullOrderRefund"), Messages::text("partialRefund")}
    , _remarkController(new TextEditingController(this))
    , _orderNo(inputs.orderNo)
    , _deliveryType(inputs.deliveryType)
    , _refundableAmount(inputs.refundableAmount)
    , _isShowPrintRefund(optionalBool(inputs.isShowPrintRefund))
    , _isSelectRefundGoods(optionalBool(inputs.isSelectRefundGoods))
{
    for (const ShopRemarks &preset : LocalRemarkLogic::to()->refundReasonList())
        _refundReasons.append(DiscountsReason{dashedIfEmpty(preset.remark), false});
    // The first preset is chosen from the start, so a reason is set without any tap; with no
    // presets it stays empty.
    if (!_refundReasons.isEmpty()) {
        _refundReasons.first().isSelect = true;
        _selectedReason = _refundReasons.first().title;
    }
    // A negative amount becomes 0, which keeps the cap used in calculateCommitInfo from ever being
    // negative.
    _refundableFen = std::max<qint64>(_refundableAmount, 0);
    // The stored switch is read only when the print option is shown and the order states a choice
    // of its own. An empty stored value means nobody has set the switch yet, and the order's
    // choice is used.
    if (_isShowPrintRefund == std::optional<bool>(true) && _isSelectRefundGoods) {
        const QString stored = LocalRepository::instance().readRefundPrintGoodsTicketFlag();
        _printRefundGoods = stored.isEmpty() ? *_isSelectRefundGoods : stored == Flag::yes;
    }
    _printRefundOrder = LocalRepository::instance().readRefundPrintOrderTicketFlag();
    // Comes last because a coroutine runs at once up to its first wait, and the loaders already
    // read the order number and delivery type set above.
    fetch();
}

RefundDialogLogic::~RefundDialogLogic() = default;

QCoro::Task<> RefundDialogLogic::fetch()
{
    // Both start before either is awaited: the replies may come in either order.
    QCoro::Task<> goods = _loadGoods();
    QCoro::Task<> fees = _loadFees();
    co_await std::move(goods);
    co_await std::move(fees);
}

QCoro::Task<> RefundDialogLogic::_loadGoods()
{
    // The dialog can close while the request runs; the guarded pointer is checked before any
    // member is touched again.
    QPointer<RefundDialogLogic> self(this);
    const QString orderNo = _orderNo;
    std::optional<OrderDetailGoods> reply = co_await OrderRecordApi::instance().goodDetailsH5(orderNo);
    if (!self)
        co_return;
    // The selections hold positions in the goods list and would point at the wrong rows, or past
    // the end, if they outlived it.
    _refundGoods.clear();
    _selectedGoods.clear();
    _selectedSupplies.clear();
    if (reply && reply->rows) {
        // Each line is copied so that its starting count can be set without changing the reply.
        for (GoodsLine line : *reply->rows) {
            line.selectedNum = line.refundableNum();
            // A line with nothing left of its own stays in the list when one of its add-ons can
            // still be refunded, because the add-on is reached through its line.
            if (line.selectedNum >= 1 || isRefundAttach(line.supplies))
                _refundGoods.append(std::move(line));
        }
    }
    // Run even when the reply is empty, so the total and the view reflect the cleared list.
    calculateTotalNum();
}

QCoro::Task<> RefundDialogLogic::_loadFees()
{
    // An order with a delivery type has no fee rows: the request is skipped, and its refund call
    // takes no fees either.
    if (!_deliveryType.isEmpty())
        co_return;
    QPointer<RefundDialogLogic> self(this);
    const QString orderNo = _orderNo;
    std::optional<OrderFeeEntity> reply = co_await OrderRecordApi::instance().orderFee(orderNo);
    // Unlike the goods, a failed fee reply leaves the previous list and ticks alone.
    if (!self || !reply)
        co_return;
    _orderFeeList.clear();
    _selectedFees.clear();
    if (reply->detail && reply->detail->orderFeeItemVOList) {
        for (OrderFeeItemVoList fee : *reply->detail->orderFeeItemVOList) {
            // Fees with nothing left are dropped, so every listed fee starts with a count of at
            // least 1.
            if (fee.refundableNum() <= 0)
                continue;
            fee.selectedNum = fee.refundableNum();
            _orderFeeList.append(std::move(fee));
        }
    }
    calculateTotalNum();
}

void RefundDialogLogic::onClose()
{
    // The field's controller goes with the dialog; the pages stop reading it.
    _remarkController->clear();
}

QVariantList RefundDialogLogic::reasonRows() const
{
    QVariantList out;
    for (const DiscountsReason &reason : _refundReasons)
        out << QVariantMap{{QStringLiteral("title"), reason.title}, {QStringLiteral("isSelect"), reason.isSelect}};
    return out;
}

bool RefundDialogLogic::printsRefundGoods() const
{
    // The cashier's or stored choice wins, then the order's own, and without either nothing is
    // printed.
    return _printRefundGoods.value_or(_isSelectRefundGoods.value_or(false));
}

bool RefundDialogLogic::hasSelection() const
{
    // A tick alone is not enough: a line picked only for its add-ons has count 0 and does not
    // count as a selection. The stored indexes are used unchecked because only checked or
    // enumerated positions are ever added.
    for (int g : _selectedGoods)
        if (_refundGoods.at(g).selectedNum >= 1)
            return true;
    for (const auto &[g, s] : _selectedSupplies)
        if (_refundGoods.at(g).refundSupplies->at(s).selectedNum >= 1)
            return true;
    for (int f : _selectedFees)
        if (_orderFeeList.at(f).selectedNum >= 1)
            return true;
    return false;
}

void RefundDialogLogic::_update()
{
    // The revision grows with each change; a view that passes it to pageRows has its binding
    // evaluated again, although pageRows ignores the value.
    ++_revision;
    Q_EMIT updated();
}

void RefundDialogLogic::calculateTotalNum()
{
    // What is left of each line, never below nothing: a line or add-on reported as refunded more
    // often than it was sold must not lower the total, or a part of the order would count as all
    // of it.
    const auto left = [](qint64 refundable) { return qMax<qint64>(refundable, 0); };
    // The sum is rebuilt from both lists each time, so it does not matter whether goods or fees
    // arrive first. Example: 3 pieces left of a line, 2 of its add-on and 1 fee give 6.
    qint64 total = 0;
    for (const GoodsLine &line : _refundGoods) {
        total = heldSum(total, left(line.refundableNum()));
        if (line.supplies)
            for (const AddOn &addOn : *line.supplies)
                total = heldSum(total, left(addOn.refundableNum()));
    }
    for (const OrderFeeItemVoList &fee : _orderFeeList)
        total = heldSum(total, left(fee.refundableNum()));
    _totalNum = total;
    _update();
}

bool RefundDialogLogic::isRefundAttach(const std::optional<QList<AddOn>> &supplies)
{
    // No add-on list and a list with nothing left give the same answer.
    if (!supplies)
        return false;
    for (const AddOn &addOn : *supplies)
        if (addOn.refundableNum() > 0)
            return true;
    return false;
}

void RefundDialogLogic::calculateCommitInfo()
{
    // The request lists are rebuilt from nothing on each call, so unticked items vanish without
    // being searched for.
    _selectedRefundGoods.clear();
    _refundFees.clear();
    // Every step is held within qint64: absurd quantities or prices of a broken reply neither wrap
    // the amount nor overflow.
    qint64 amount = 0;
    qint64 selectedTotal = 0;
    // Only what is refunded at least once is sent and priced: a line selected for its add-ons
    // alone (count 0) neither, and a weighed line is charged its price once, never at count 0.
    for (int g : _selectedGoods) {
        const GoodsLine &line = _refundGoods.at(g);
        // Skipping the line here does not skip its add-ons, which are kept in their own selection
        // and handled by the next loop.
        if (line.selectedNum < 1)
            continue;
        _selectedRefundGoods.append(part_refund::RefundGoods{dashedIfEmpty(line.goodsId), line.selectedNum, std::nullopt});
        selectedTotal = heldSum(selectedTotal, line.selectedNum);
        const qint64 price = StringExt::parseIntWithDefault(line.payPrice);
        // Example: count 2 at 1500 adds 3000, but a weighed line at 1500 adds 1500 whatever its
        // count. The price is widened before the multiplication, so the product itself cannot
        // overflow.
        amount = heldSum(amount, line.spuType == std::optional<QString>(QString(SpuType::weighed))
                                     ? __int128(price)
                                     : __int128(line.selectedNum) * price);
    }
    for (const auto &[g, s] : _selectedSupplies) {
        const AddOn &addOn = _refundGoods.at(g).refundSupplies->at(s);
        if (addOn.selectedNum < 1)
            continue;
        _selectedRefundGoods.append(part_refund::RefundGoods{dashedIfEmpty(addOn.goodsId), addOn.selectedNum, std::nullopt});
        selectedTotal = heldSum(selectedTotal, addOn.selectedNum);
        // An add-on's price is a number here and counts as 0 when missing, whereas goods and fees
        // carry theirs as text that has to be parsed.
        amount = heldSum(amount, __int128(addOn.selectedNum) * addOn.payPrice.value_or(0));
    }
    for (int f : _selectedFees) {
        const OrderFeeItemVoList &fee = _orderFeeList.at(f);
        if (fee.selectedNum < 1)
            continue;
        _refundFees.append(part_refund::RefundFees{dashedIfEmpty(fee.feeId), fee.selectedNum});
        selectedTotal = heldSum(selectedTotal, fee.selectedNum);
        amount = heldSum(amount, __int128(fee.selectedNum) * StringExt::parseIntWithDefault(fee.payPrice));
    }
    // The lines of a reply may add up to more than the order has left to refund: the refund
    // never asks for more than that.
    _amountCapped = amount > _refundableFen;
    if (_amountCapped)
        LogWork::writeLog(QStringLiteral("部分退款金额%1超过剩余可退金额%2，按剩余可退金额退款,订单号:").arg(amount).arg(_refundableFen)
                              + _orderNo,
                          LogErrorType::payLog);
    _amount = _amountCapped ? _refundableFen : amount;
    _selectedTotalNum = selectedTotal;
    // Derived from counts, not ticks: with a total of 6, ticking every row but stepping one down
    // gives 5 and the refund is no longer sent as complete. This also replaces whatever
    // selectedAll or toggle wrote to the flag.
    _allSelected = _selectedTotalNum == _totalNum;
}

QCoro::Task<> RefundDialogLogic::commitRefundInfo(std::function<void(bool)> onSuccess, int tabIndex)
{
    // A second press while a refund is still under way ends here, so one dialog does not send two
    // requests at once.
    if (_committing)
        co_return;
    QPointer<RefundDialogLogic> self(this);
    const SingleFlight<RefundDialogLogic> flight(this, &_committing);
    const bool delivery = !_deliveryType.isEmpty();
    // A delivery order takes the itemised path on both tabs; on the full-refund tab everything is
    // ticked first so that the itemised request covers it all.
    const bool part = delivery || tabIndex != 0;
    if (delivery && tabIndex == 0)
        selectedAll(true);
    if (part) {
        calculateCommitInfo();
        // Checked after the amounts are rebuilt and before anything is recorded or sent. The plain
        // full refund skips this, since it names no items.
        if (!hasSelection()) {
            AppToast::showToastCenter(Messages::text("refund_choose_what_to_refund"));
            co_return;
        }
    }
    // When the print switches are not shown, "0" is sent for the goods ticket whatever is stored.
    const QString printGoods = flagText(showsPrintSwitches() && printsRefundGoods());
    const QString printOrder = flagText(_printRefundOrder);
    LogWork::writeLog(QStringLiteral("发起订单退款,订单号:") + _orderNo, LogErrorType::payLog, QString(),
                      LogWorkTimeType::startOrReset);
    // The typed text follows the chosen reason directly, with no separator, and may be empty.
    const QString remark = _selectedReason + _remarkController->text().trimmed();
    // From here to the reply only local copies are used. The waits below let the cashier change
    // ticks or close the dialog, and neither may alter the request or leave it reading a destroyed
    // object.
    const QString orderNo = _orderNo;
    const qint64 amount = _amount;
    const QString allSelected = flagText(_allSelected);
    std::vector<entity::Json> goods;
    for (const part_refund::RefundGoods &line : _selectedRefundGoods)
        goods.push_back(line.toJson());
    std::vector<entity::Json> fees;
    for (const part_refund::RefundFees &fee : _refundFees)
        fees.push_back(fee.toJson());
    // Kept before it leaves, with what the request asks back (the whole order: all it has left to
    // refund): a program killed before the answer tells the manager after the next login what the
    // server shows of this order. Nothing leaves while an earlier refund of the order is unsettled
    // or when the record cannot be kept.
    const MoneyAction kept = MoneyActionBook::action(MoneyAction::Kind::refund, orderNo, part ? amount : _refundableFen);
    // A refusal leaves before any request is built; the dialog stays as it was.
    if (!co_await money_action_guard::begin(kept))
        co_return;
    std::optional<ErrorEntity> error;
    bool succeeded = false;
    if (delivery) {
        // This request carries no fees and no print flags, unlike the partial refund below.
        const auto result = co_await OrderRecordApi::instance().jdPartRefundOrder(allSelected, amount, orderNo,
                                                                                 std::move(goods), remark);
        succeeded = result.has_value();
        error = moneyActionError(result);
    } else if (part) {
        const auto result = co_await OrderRecordApi::instance().partRefund(
            allSelected, amount, orderNo, printGoods, printOrder, std::move(fees), std::move(goods), remark);
        succeeded = result.has_value();
        error = moneyActionError(result);
    } else {
        // The full refund sends neither amount nor items, only the order, the print flags and the
        // remark.
        const auto result = co_await OrderRecordApi::instance().orderRefund(orderNo, printGoods, printOrder, remark);
        succeeded = result.has_value();
        error = moneyActionError(result);
    }
    // Settles the record with the outcome before checking whether the dialog still exists.
    // Returning earlier would leave the action open after the dialog was closed, and an open one
    // blocks the order's next refund.
    co_await money_action_guard::end(kept, error);
    if (!self)
        co_return;
    if (succeeded) {
        // The callback may close and destroy the dialog, which is why the pointer is tested once
        // more before _update and the log line uses the local order number.
        if (onSuccess)
            onSuccess(true);
        LogWork::writeLog(QStringLiteral("订单退款成功,订单号:") + orderNo, LogErrorType::payLog, QString(),
                          LogWorkTimeType::writeTime);
    }
    if (self && part)
        _update();
}

QString RefundDialogLogic::getRefundAmount() const
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(_refundableAmount);
}

// Always with two decimals, so the footer does not jump as the amount changes.
QString RefundDialogLogic::amountText() const { return IntFormating::fenText(_amount, false); }

QString RefundDialogLogic::cappedText() const
{
    // Empty text stands for "not capped", so the view needs no second flag.
    if (!_amountCapped)
        return QString();
    return Messages::text(QStringLiteral("refundCappedAtRefundable"), {getRefundAmount()});
}

GoodsLine *RefundDialogLogic::_goods(int index)
{
    // A row index from the view is checked here and a bad one gives a null pointer, which the
    // callers treat as nothing to do. The pointer is good only until the list changes.
    return index >= 0 && index < _refundGoods.size() ? &_refundGoods[index] : nullptr;
}

AddOn *RefundDialogLogic::_sup(int goods, int sup)
{
    GoodsLine *line = _goods(goods);
    // The line is resolved first, so a bad goods index, a line without add-ons and a bad add-on
    // index all end the same way.
    if (!line || !line->refundSupplies || sup < 0 || sup >= line->refundSupplies->size())
        return nullptr;
    return &(*line->refundSupplies)[sup];
}

OrderFeeItemVoList *RefundDialogLogic::_fee(int index)
{
    return index >= 0 && index < _orderFeeList.size() ? &_orderFeeList[index] : nullptr;
}

void RefundDialogLogic::selectedAll(bool state)
{
    _allSelected = state;
    // While this flag is set, the rows show the common tick instead of their own; the first change
    // to a single row clears it.
    _selectedAllFlag = true;
    // Cleared before refilling so that items ticked one by one earlier are not listed, and
    // charged, twice.
    _selectedSupplies.clear();
    _selectedGoods.clear();
    _selectedFees.clear();
    if (state) {
        for (int g = 0; g < _refundGoods.size(); ++g) {
            GoodsLine &line = _refundGoods[g];
            line.selected = true;
            // Ticking all also undoes earlier steps: a line stepped down from 3 to 1 is back at 3.
            // A line with nothing left gets 0 and is passed over when the amount is built.
            line.selectedNum = qMax<qint64>(line.refundableNum(), 0);
            _selectedGoods.append(g);
            if (line.refundSupplies)
                for (int s = 0; s < line.refundSupplies->size(); ++s) {
                    AddOn &addOn = (*line.refundSupplies)[s];
                    addOn.selected = true;
                    addOn.selectedNum = addOn.refundableNum();
                    _selectedSupplies.append({g, s});
                }
        }
        for (int f = 0; f < _orderFeeList.size(); ++f) {
            OrderFeeItemVoList &fee = _orderFeeList[f];
            fee.selected = true;
            fee.selectedNum = fee.refundableNum();
            _selectedFees.append(f);
        }
    } else {
        // Nothing stays ticked: a row's own tick shows again after the next step of a stepper, and
        // a tick left on an item that is no longer selected would show it as refunded.
        for (GoodsLine &line : _refundGoods) {
            line.selected = false;
            if (line.refundSupplies)
                for (AddOn &addOn : *line.refundSupplies)
                    addOn.selected = false;
        }
        for (OrderFeeItemVoList &fee : _orderFeeList)
            fee.selected = false;
    }
    // Must follow the changes to lists and counts, since it reads both.
    calculateCommitInfo();
    _update();
}

namespace {

// A per-item selection: a new tick joins the list at its end, anything else leaves it.
template <class Key> void toggle(QList<Key> &list, const Key &key, bool state, bool &allSelected)
{
    // The flag set here holds only briefly: each caller runs calculateCommitInfo next, which works
    // it out again from the counts.
    if (!state || list.contains(key)) {
        allSelected = false;
        list.removeAll(key);
    } else {
        list.append(key);
    }
}

} // namespace

void RefundDialogLogic::selectedGoodsItem(bool state, int goods)
{
    GoodsLine *line = _goods(goods);
    if (!line)
        return;
    // Leaving "all" mode lets each row show its own tick; selectedAll has written those, so the
    // other rows keep their look.
    _selectedAllFlag = false;
    line->selected = state;
    toggle(_selectedGoods, goods, state, _allSelected);
    calculateCommitInfo();
    _update();
}

void RefundDialogLogic::selectedSupItem(bool state, int goods, int sup)
{
    AddOn *addOn = _sup(goods, sup);
    if (!addOn)
        return;
    _selectedAllFlag = false;
    addOn->selected = state;
    // An add-on is identified by the pair of line and position, and is ticked apart from its line,
    // so it can be refunded while the dish itself is kept.
    toggle(_selectedSupplies, QPair<int, int>(goods, sup), state, _allSelected);
    calculateCommitInfo();
    _update();
}

void RefundDialogLogic::selectedOrderFeeItem(bool state, int fee)
{
    OrderFeeItemVoList *line = _fee(fee);
    if (!line)
        return;
    _selectedAllFlag = false;
    // The tick is stored on the fee for display, while the index list decides what is sent.
    line->selected = state;
    toggle(_selectedFees, fee, state, _allSelected);
    calculateCommitInfo();
    _update();
}

namespace {

// One step of a quantity between 1 and `most`; a refused step toasts `refused` and changes nothing.
bool step(qint64 &count, int by, qint64 most, const char *refused)
{
    // Example with 3 left: from 3 a step up is refused, from 1 a step down is refused. Zero is
    // reached by unticking the row, not by stepping.
    const bool allowed = by > 0 ? count < most : count > 1;
    if (!allowed) {
        AppToast::showToastCenter(Messages::text(refused));
        return false;
    }
    count += by;
    return true;
}

} // namespace

void RefundDialogLogic::addGoodsBtn(int goods)
{
    _selectedAllFlag = false;
    // The limit is what can still be refunded, not what was sold. An unticked row may be stepped
    // too; its count changes but adds nothing to the amount until it is ticked.
    if (GoodsLine *line = _goods(goods); line && step(line->selectedNum, 1, line->refundableNum(), "alreadyTheMore")) {
        calculateCommitInfo();
        _update();
    }
}

void RefundDialogLogic::reduceGoodsBtn(int goods)
{
    _selectedAllFlag = false;
    // The upper limit is passed but plays no part in a step down, which only compares with 1.
    if (GoodsLine *line = _goods(goods); line && step(line->selectedNum, -1, line->refundableNum(), "alreadyTheFewest")) {
        calculateCommitInfo();
        _update();
    }
}

void RefundDialogLogic::addSupBtn(int goods, int sup)
{
    _selectedAllFlag = false;
    // The add-on's limit is its own refundable count, independent of how many of its line are
    // chosen.
    if (AddOn *addOn = _sup(goods, sup); addOn && step(addOn->selectedNum, 1, addOn->refundableNum(), "noMoreTips")) {
        calculateCommitInfo();
        _update();
    }
}

void RefundDialogLogic::reduceSupBtn(int goods, int sup)
{
    _selectedAllFlag = false;
    // A bad index or a refused step skips the recalculation, since no count has changed.
    if (AddOn *addOn = _sup(goods, sup); addOn && step(addOn->selectedNum, -1, addOn->refundableNum(), "noLessTips")) {
        calculateCommitInfo();
        _update();
    }
}

void RefundDialogLogic::addFeeItemBtn(int fee)
{
    _selectedAllFlag = false;
    // Fees follow the same bounds as goods, so one charged several times can be refunded in part.
    if (OrderFeeItemVoList *line = _fee(fee); line && step(line->selectedNum, 1, line->refundableNum(), "alreadyTheMore")) {
        calculateCommitInfo();
        _update();
    }
}

void RefundDialogLogic::reduceFeeItemBtn(int fee)
{
    _selectedAllFlag = false;
    if (OrderFeeItemVoList *line = _fee(fee);
        line && step(line->selectedNum, -1, line->refundableNum(), "alreadyTheFewest")) {
        // Recalculated before the view is told, so the new count and the new amount appear
        // together.
        calculateCommitInfo();
        _update();
    }
}

void RefundDialogLogic::setGoodsDetailInfoBySelectedAll(GoodsLine &line) const
{
    // Acts only in "all" mode; otherwise it would overwrite the counts and ticks set row by row.
    if (!_selectedAllFlag)
        return;
    line.selected = _allSelected;
    line.selectedNum = qMax<qint64>(line.refundableNum(), 0);
}

void RefundDialogLogic::setSupBySelectedAll(AddOn &addOn) const
{
    if (!_selectedAllFlag)
        return;
    addOn.selected = _allSelected;
    // Takes the add-on's full remaining count, as selectedAll does.
    addOn.selectedNum = addOn.refundableNum();
}

QVariantList RefundDialogLogic::pageRows(int revision)
{
    Q_UNUSED(revision)
    QVariantList rows;
    // Indexes that do not apply are -1, so the view can tell which change method a row belongs to.
    // A row with nothing left is marked as not offered and shows no "*n" text, yet is still
    // listed.
    const auto row = [](const char *kind, int goods, int sup, int fee, const QString &name, qint64 refundable,
                        qint64 count, bool checked) {
        const bool offered = refundable > 0;
        return QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                           {QStringLiteral("goods"), goods},
                           {QStringLiteral("sup"), sup},
                           {QStringLiteral("fee"), fee},
                           {QStringLiteral("name"), name},
                           {QStringLiteral("refundable"), offered ? QStringLiteral("*") + QString::number(refundable) : QString()},
                           {QStringLiteral("count"), QString::number(count)},
                           {QStringLiteral("offered"), offered},
                           {QStringLiteral("checked"), checked}};
    };
    for (int g = 0; g < _refundGoods.size(); ++g) {
        GoodsLine &line = _refundGoods[g];
        // Reading the rows also writes to them in "all" mode, which is why this method is not
        // const.
        setGoodsDetailInfoBySelectedAll(line);
        // The translated name is preferred, then the plain one, then an empty text.
        const QString name = line.languageSpuName.value_or(line.spuName.value_or(QString()));
        rows << row("goods", g, -1, -1, name, line.refundableNum(), line.selectedNum,
                    _selectedAllFlag ? _allSelected : line.selected);
        if (!line.refundSupplies)
            continue;
        for (int s = 0; s < line.refundSupplies->size(); ++s) {
            AddOn &addOn = (*line.refundSupplies)[s];
            setSupBySelectedAll(addOn);
            const QString name = Messages::text("flavouring") + QStringLiteral("-") + dashedIfEmpty(addOn.spuName);
            // Add-on rows come right after their line and repeat its index, which selectedSupItem
            // and the add-on steppers need.
            rows << row("sup", g, s, -1, name, addOn.refundableNum(), addOn.selectedNum,
                        _selectedAllFlag ? _allSelected : addOn.selected);
        }
    }
    // Fee rows are only read here; their counts come from loading, ticking all or stepping.
    for (int f = 0; f < _orderFeeList.size(); ++f) {
        const OrderFeeItemVoList &fee = _orderFeeList.at(f);
        rows << row("fee", -1, -1, f, fee.remark.value_or(QString()), fee.refundableNum(), fee.selectedNum,
                    _selectedAllFlag ? _allSelected : fee.selected);
    }
    return rows;
}

void RefundDialogLogic::changeSelectedRefundReason(const QString &title)
{
    if (title == _selectedReason)
        return;
    // Only the first preset with the title is ticked, so presets that share a text, such as
    // several shown as "--", do not light up together.
    for (DiscountsReason &reason : _refundReasons)
        if (reason.title == title) {
            reason.isSelect = true;
            break;
        }
    for (DiscountsReason &reason : _refundReasons)
        if (reason.title == _selectedReason) {
            reason.isSelect = false;
            break;
        }
    // Stored even when no preset matches, and it then becomes the start of the remark sent.
    _selectedReason = title;
    _update();
}

void RefundDialogLogic::changePrintRefundGoods(bool print)
{
    _printRefundGoods = print;
    // Stored at once, not at commit, so the choice outlives a cancelled dialog and overrides the
    // order's own default next time.
    LocalRepository::instance().saveRefundPrintGoodsTicketFlag(print);
    _update();
}

void RefundDialogLogic::changePrintRefundOrder(bool print)
{
    _printRefundOrder = print;
    // Written directly through SpManager, while the goods switch goes through LocalRepository.
    SpManager::putBool(QString::fromLatin1(SpKeys::spRefundPrintOrder), print);
    _update();
}

#include "moc_refund_dialog_logic.cpp"

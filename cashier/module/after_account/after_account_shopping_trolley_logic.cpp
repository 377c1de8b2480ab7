#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "utils/json_guard.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/wait_status.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/batch_marks.h"
#include "module/config/cart_line_text.h"
#include "module/config/checkout_rules.h"
#include "module/config/goods_util.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "utils/app_toast.h"

#include <QJsonDocument>
#include <algorithm>
#include <QPointer>
#include <QTimer>

namespace {


// A table's JSON form handed over as a map.
std::optional<TableInfo> checkoutTableFromMap(const QVariantMap &map)
{
    const QJsonDocument doc = QJsonDocument::fromVariant(map);
    const entity::Json json = JsonGuard::parseOrDiscarded(doc.toJson(QJsonDocument::Compact).toStdString());
    if (json.is_discarded())
        return std::nullopt;
    auto table = TableInfo::fromJson(json);
    if (!table)
        return std::nullopt;
    return *table;
}

// A route value that is a table: the table screen's shared object, a record, or its JSON form.
std::shared_ptr<TableInfo> checkoutTableArg(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return nullptr;
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<TableInfo>>())
        return value.value<std::shared_ptr<TableInfo>>();
    if (value.metaType() == QMetaType::fromType<TableInfo>())
        return std::make_shared<TableInfo>(value.value<TableInfo>());
    if (value.typeId() == QMetaType::QVariantMap)
        if (std::optional<TableInfo> table = checkoutTableFromMap(value.toMap()))
            return std::make_shared<TableInfo>(std::move(*table));
    return nullptr;
}

// The route arguments as a whole are a table when they carry a table's id.
std::shared_ptr<TableInfo> checkoutArgumentsAsTable(const QVariantMap &arguments)
{
    if (!arguments.contains(QStringLiteral("tableId")))
        return nullptr;
    if (std::optional<TableInfo> table = checkoutTableFromMap(arguments))
        return std::make_shared<TableInfo>(std::move(*table));
    return nullptr;
}

// Toggles a mark: unmarked or false becomes true, true becomes unmarked.
template <class F>
void forEachItem(GoodsInfo &line, F &&f)
{
    for (auto *list : {&line.fixedSkuList, &line.optionalSkuList})
        if (*list)
            for (SubGoodsInfo &item : **list)
                f(item);
}

template <class F>
void forEachItem(const GoodsInfo &line, F &&f)
{
    for (const auto *list : {&line.fixedSkuList, &line.optionalSkuList})
        if (*list)
            for (const SubGoodsInfo &item : **list)
                f(item);
}

} // namespace

AfterAccountShoppingTrolleyLogic::AfterAccountShoppingTrolleyLogic(bool startFromRoute, QObject *parent)
    : QObject(parent)
{
    connect(this, &AfterAccountShoppingTrolleyLogic::updated, this, [this] { ++_revision; });
    // The route binding makes the controllers before the route is on the stack: its arguments
    // are read on the next turn, before the checkout controller starts.
    if (startFromRoute) {
        QPointer<AfterAccountShoppingTrolleyLogic> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self)
                self->onInit(AppNavigator::instance().arguments());
        });
    }
}

AfterAccountShoppingTrolleyLogic::~AfterAccountShoppingTrolleyLogic() { onClose(); }

void AfterAccountShoppingTrolleyLogic::registerType()
{
    static const bool done = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName),
                                            [] { return new AfterAccountShoppingTrolleyLogic(true); });
        return true;
    }();
    Q_UNUSED(done)
}

AfterAccountShoppingTrolleyLogic *AfterAccountShoppingTrolleyLogic::to()
{
    return findPageController<AfterAccountShoppingTrolleyLogic>();
}

bool AfterAccountShoppingTrolleyLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

void AfterAccountShoppingTrolleyLogic::onInit(const QVariantMap &arguments)
{
    if (arguments.contains(QStringLiteral("tableKey")))
        _table = checkoutTableArg(arguments.value(QStringLiteral("tableKey")));
    else
        _table = checkoutArgumentsAsTable(arguments);
    if (!_panelWorkerOn) {
        _panelWorkerOn = true;
        connect(this, &AfterAccountShoppingTrolleyLogic::panelRefresh, this, [] {
            ControllerRegistry &registry = ControllerRegistry::instance();
            if (!registry.contains(QStringLiteral("AccountOperationPanelLogic")))
                return;
            if (QObject *panel = registry.find(QStringLiteral("AccountOperationPanelLogic"));
                panel && panel->metaObject()->indexOfMethod("update()") >= 0)
                QMetaObject::invokeMethod(panel, "update");
        });
    }
}

void AfterAccountShoppingTrolleyLogic::onClose()
{
    if (!_panelWorkerOn)
        return;
    _panelWorkerOn = false;
    disconnect(this, &AfterAccountShoppingTrolleyLogic::panelRefresh, this, nullptr);
}

// --- the table -------------------------------------------------------------------------------------

std::shared_ptr<TableInfo> AfterAccountShoppingTrolleyLogic::table()
{
    if (!_table)
        _table = checkoutArgumentsAsTable(AppNavigator::instance().arguments());
    return _table;
}

void AfterAccountShoppingTrolleyLogic::setTable(std::shared_ptr<TableInfo> table)
{
    _table = std::move(table);
    Q_EMIT updated();
}

void AfterAccountShoppingTrolleyLogic::updatePeopleNum(qint64 guests)
{
    if (_table)
        _table->peopleNowNum = guests;
}

QString AfterAccountShoppingTrolleyLogic::tableCode() const
{
    return _table ? _table->codeDesc.value_or(QString()) : QString();
}

QString AfterAccountShoppingTrolleyLogic::peopleNowNumText() const
{
    return _table && _table->peopleNowNum ? QString::number(*_table->peopleNowNum) : QString();
}

// --- the bill --------------------------------------------------------------------------------------

void AfterAccountShoppingTrolleyLogic::updateAddGoods(std::optional<QString> orderId, qint64 originalAmount,
                                                      QList<GoodsInfo> lines, qint64 totalAmount,
                                                      std::optional<QString> remark)
{
    goodsList.clear();
    goodsList.append(std::move(lines));
    goodsAmount = originalAmount;
    totalGoodsAmount = totalAmount;
    busiOrderId = std::move(orderId);
    orderRemark = remark.value_or(QString());
    _flipPanelRefresh();
    Q_EMIT updated();
}

QString AfterAccountShoppingTrolleyLogic::totalGoodsAmountText() const { return cart_line_text::money(totalGoodsAmount); }
QString AfterAccountShoppingTrolleyLogic::goodsAmountText() const { return cart_line_text::money(goodsAmount); }

// --- selection -------------------------------------------------------------------------------------

std::optional<GoodsInfo> AfterAccountShoppingTrolleyLogic::getSelectGoods() const
{
    const QList<GoodsInfo> *lines = &goodsList;
    QList<GoodsInfo> billLines;
    const AaPayProviders &split = AaPayProviders::instance();
    if (split.aaPayBillFlag()) {
        const BillData *bill = split.shownBill();
        if (!bill)
            return std::nullopt;
        billLines = bill->goodsList.value_or(QList<GoodsInfo>());
        lines = &billLines;
    }
    if (lines->isEmpty())
        return std::nullopt;
    const int index = std::clamp(selectPosValue, 0, int(lines->size()) - 1);
    return lines->at(index);
}

void AfterAccountShoppingTrolleyLogic::setSelectPos(int index)
{
    selectPosValue = index;
    subSelectPos.reset();
    if (inBatchOperationValue && !goodsList.isEmpty()) {
        BatchMarks::toggleLine(goodsList[std::clamp(index, 0, int(goodsList.size()) - 1)]);
        inBatchOperationSelectNum();
        refreshAllSelectCheckBoxStatus();
    }
    order_meal_out::sendSelectedGoodsIndex(index);
    _flipPanelRefresh();
    Q_EMIT updated();
}

void AfterAccountShoppingTrolleyLogic::setSubSelectPos(int index, int itemIndex)
{
    if (inBatchOperationValue)
        return;
    selectPosValue = index;
    subSelectPos = itemIndex;
    _flipPanelRefresh();
    Q_EMIT updated();
}

// --- batch mode ------------------------------------------------------------------------------------

void AfterAccountShoppingTrolleyLogic::batchOperation()
{
    subSelectPos.reset();
    inBatchOperationValue = !inBatchOperationValue;
    if (!inBatchOperationValue) {
        // The items of a set meal keep their marks.
        for (GoodsInfo &line : goodsList)
            if (line.selected == true)
                line.selected.reset();
        inBatchOperationAllSelectValue = false;
    }
    _flipPanelRefresh();
    Q_EMIT updated();
}

void AfterAccountShoppingTrolleyLogic::setInBatchOperationAllSelect(bool value)
{
    if (goodsList.isEmpty())
        return;
    inBatchOperationAllSelectValue = value;
    BatchMarks::markAll(goodsList, value);
    inBatchOperationSelectNum();
    refreshAllSelectCheckBoxStatus();
    _flipPanelRefresh();
    Q_EMIT updated();
}

void AfterAccountShoppingTrolleyLogic::inBatchOperationSelectNum() { selectNumValue = BatchMarks::markedCount(goodsList); }

bool AfterAccountShoppingTrolleyLogic::inBatchOperationIsHaveNotSelectGoods() const
{
    return BatchMarks::hasUnmarked(goodsList);
}

void AfterAccountShoppingTrolleyLogic::refreshAllSelectCheckBoxStatus()
{
    inBatchOperationAllSelectValue = !inBatchOperationIsHaveNotSelectGoods();
}

void AfterAccountShoppingTrolleyLogic::_flipPanelRefresh()
{
    panelRefreshFlag = !panelRefreshFlag;
    Q_EMIT panelRefresh();
}

// --- texts -----------------------------------------------------------------------------------------

QString AfterAccountShoppingTrolleyLogic::getAttach(const std::optional<QList<AttachInfo>> &attaches, qint64 count)
{
    return AfterShoppingTrolleyLogic::getAttach(attaches, count);
}

std::optional<QString> AfterAccountShoppingTrolleyLogic::getMethod(const std::optional<QList<MethodInfo>> &methods)
{
    if (!methods || methods->isEmpty())
        return std::nullopt;
    return AfterShoppingTrolleyLogic::getMethod(methods);
}

QVariantList AfterAccountShoppingTrolleyLogic::rows() const
{
    QVariantList out;
    out.reserve(goodsList.size());
    for (int i = 0; i < goodsList.size(); ++i)
        out << rowAt(i);
    return out;
}

QVariantMap AfterAccountShoppingTrolleyLogic::rowAt(int i) const
{
    if (i < 0 || i >= goodsList.size())
        return {};
    {
        const GoodsInfo &line = goodsList.at(i);
        QVariantMap row;
        row[QStringLiteral("index")] = i;
        row[QStringLiteral("goodsName")] = cart_line_text::name(line.languageSkuName, line.skuName);
        row[QStringLiteral("quantityText")] =
            QStringLiteral("*") + (GoodsUtil::isWeightGood(line.spuType) ? cart_line_text::weight(line.goodsWeight.value_or(0.0))
                                                                         : QString::number(line.num.value_or(0)));
        row[QStringLiteral("showPriceText")] = cart_line_text::money(line.getShowPrice());
        const std::optional<qint64> original = line.getOriginalPrice();
        row[QStringLiteral("originalPriceText")] = original ? cart_line_text::money(*original) : QString();
        row[QStringLiteral("methodText")] = getMethod(line.methodList).value_or(QString());
        row[QStringLiteral("attachText")] = getAttach(line.attachList, line.num.value_or(1));
        row[QStringLiteral("remark")] = line.remark.value_or(QString());
        row[QStringLiteral("isPackage")] = line.isPackage == Flag::yes;
        const bool held = line.waitStatus == WaitStatus::heldUntilCalled;
        row[QStringLiteral("waitStatus")] = held;
        const bool gift = line.cashierGoodsDiscount && line.cashierGoodsDiscount->discountType == DiscountType::gift;
        row[QStringLiteral("gift")] = gift;
        row[QStringLiteral("isSetMeal")] = cart_line_text::isSetMeal(line);
        row[QStringLiteral("isSelected")] = inBatchOperationValue ? line.selected == true : selectPosValue == i;

        QVariantList subs;
        const qint64 parentNum = line.num.value_or(1);
        int j = 0;
        forEachItem(line, [&](const SubGoodsInfo &item) {
            QVariantMap sub;
            sub[QStringLiteral("index")] = j;
            sub[QStringLiteral("goodsName")] = cart_line_text::name(item.languageSkuName, item.skuName);
            sub[QStringLiteral("quantityText")] = QStringLiteral("*") + QString::number(item.num.value_or(1) * parentNum);
            sub[QStringLiteral("methodText")] = getMethod(item.methodList).value_or(QString());
            sub[QStringLiteral("attachText")] = getAttach(item.attachList, parentNum);
            sub[QStringLiteral("waitStatus")] = held;
            sub[QStringLiteral("gift")] = gift;
            sub[QStringLiteral("isSelected")] = inBatchOperationValue ? item.selected == true
                                                                     : selectPosValue == i && subSelectPos == j;
            subs << sub;
            ++j;
        });
        row[QStringLiteral("subs")] = subs;
        return row;
    }
}

// --- the two buttons -------------------------------------------------------------------------------

QCoro::Task<> AfterAccountShoppingTrolleyLogic::addDish()
{
    QPointer<AfterAccountShoppingTrolleyLogic> self(this);
    const bool allowed = co_await CheckoutGate::ask(StaffPermissionType::orderAddNewGoods);
    if (!allowed || !self)
        co_return;
    if (AfterAccountCashierLogic::isRegistered()) {
        const QList<PayRowsInfo> &payments = AfterAccountCashierLogic::to()->payList;
        if (std::any_of(payments.begin(), payments.end(), [](const PayRowsInfo &row) { return row.isVoucher(); })) {
            AppToast::showToastCenter(Messages::text("paymentOrderCannotAddDishesToast"));
            co_return;
        }
    }
    AppNavigator::instance().replace(QStringLiteral("/afterOrderMeal"),
                                     {{QStringLiteral("tableKey"), QVariant::fromValue(_table)},
                                      {QStringLiteral("oldGoodsListKey"), QVariant::fromValue(goodsList)},
                                      {QStringLiteral("addMealKey"), true},
                                      {QStringLiteral("goodsAmountKey"), goodsAmount}});
}

void AfterAccountShoppingTrolleyLogic::printAdvanceStatementTapped()
{
    AfterAccountCashierLogic::to()->printPreOrder();
}

void AfterAccountShoppingTrolleyLogic::changePeopleNumTapped()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    QObject *panel = registry.contains(QStringLiteral("AccountOperationPanelLogic"))
                         ? registry.find(QStringLiteral("AccountOperationPanelLogic"))
                         : nullptr;
    if (panel && panel->metaObject()->indexOfMethod("changePeopleNum()") >= 0)
        QMetaObject::invokeMethod(panel, "changePeopleNum");
    else
        UnsetSeamLog::once(QStringLiteral("AccountOperationPanelLogic.changePeopleNum"));
}

#include "moc_after_account_shopping_trolley_logic.cpp"

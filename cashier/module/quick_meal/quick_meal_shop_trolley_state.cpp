/*
 * Turns the shared cart state into display strings and row maps for QML, worked out afresh on each
 * read. The cart, the header hint, the voucher records, the language and the currency symbol all
 * feed one changed() signal, so bound properties read again whichever of them moves. Taps go the
 * other way: they write the cart through QuickMealShopTrolleyPaneUtils or open a dialog, and the
 * cart's own notification brings the result back to the pane. Amounts stay whole numbers of fen
 * until the last step, where they become text.
 */
#include "module/quick_meal/quick_meal_shop_trolley_state.h"

#include "module/config/order_code/order_code_dialogs.h"
#include "module/checkout_dialogs/checkout_dialogs_dialogs.h"
#include "pub/entity/codes/order_way.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/config/cart_line_text.h"
#include "module/config/cart_row_model.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/config/coupon_verify_util.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

QuickMealCartState &qmPaneCart() { return QuickMealCartState::instance(); }

QString qmPaneMoney(qint64 fen)
{
    const QString symbol = CurrencySymbol::instance().symbol();
    return (symbol.isEmpty() ? CurrencySymbol::defaultSymbol : symbol) + IntFormating::currencyFormatWithDef(fen);
}

QString qmPaneWithArg(const char *key, const QString &value)
{
    const QString base = Messages::text(key);
    // A translation may lack the placeholder: "%s items" with 3 gives "3 items", while "Items"
    // gives "Items 3".
    return base.contains(QLatin1String("%s")) ? QString(base).replace(QLatin1String("%s"), value)
                                              : base + QLatin1Char(' ') + value;
}

} // namespace

// ---- the order-way hint ---------------------------------------------------------------------------

QuickMealShopTrolleyTopWayHint::QuickMealShopTrolleyTopWayHint()
    : _key(getCashierOrderWayStr(UserInfoManager::instance().cashierOrderWay))
{
}

QuickMealShopTrolleyTopWayHint &QuickMealShopTrolleyTopWayHint::instance()
{
    // Created once and never deleted, so connections to the hint stay valid while the program
    // shuts down. The order way is read only in this first construction; later changes must come
    // through changeDishesTableCodeValue.
    static QuickMealShopTrolleyTopWayHint *hint = new QuickMealShopTrolleyTopWayHint();
    return *hint;
}

QString QuickMealShopTrolleyTopWayHint::getCashierOrderWayStr(const QString &orderWay)
{
    if (orderWay == OrderWay::numberPlate)
        return QStringLiteral("select_plate_way");
    if (orderWay == OrderWay::table)
        return QStringLiteral("select_table_way");
    if (orderWay == OrderWay::plateOrTable || orderWay == OrderWay::none)
        return QStringLiteral("please_select_table_plate");
    return QString();
}

// The key is translated on each call, which is why a language change needs no more than a fresh
// read.
QString QuickMealShopTrolleyTopWayHint::text() const { return _key.isEmpty() ? QString() : Messages::text(_key); }

void QuickMealShopTrolleyTopWayHint::changeDishesTableCodeValue(const QString &orderWay)
{
    // Keys are compared, not order ways: going from plateOrTable to none keeps the same key and so
    // counts as no change.
    setIfDifferent(_key, getCashierOrderWayStr(orderWay), "quickMealShopTrolleyTopCashierWayHintProvider");
}

// ---- the pane ---------------------------------------------------------------------------------------

QuickMealShopTrolleyState::QuickMealShopTrolleyState(QObject *parent) : QObject(parent)
{
    // The sources are app-wide and outlive the pane; with `this` as receiver, Qt drops the
    // connections when the pane is destroyed.
    connect(&qmPaneCart(), &QuickMealNotifier::changed, this, &QuickMealShopTrolleyState::changed);
    connect(&QuickMealShopTrolleyTopWayHint::instance(), &QuickMealNotifier::changed, this,
            &QuickMealShopTrolleyState::changed);
    // Voucher amounts live in this provider and not in the cart, so the amount to pay can move
    // without any cart change.
    connect(&advanceCouponProvider(), &AdvanceCouponProvider::changed, this, &QuickMealShopTrolleyState::changed);
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &QuickMealShopTrolleyState::changed);
    connect(&CurrencySymbol::instance(), &CurrencySymbol::symbolChanged, this, &QuickMealShopTrolleyState::changed);
}

QString QuickMealShopTrolleyState::topText() const
{
    const QuickMealCartState &cart = qmPaneCart();
    // A chosen table wins even without a codeDesc: the header is then empty and does not fall back
    // to the plate or the hint.
    if (cart.tableInfo())
        return cart.tableInfo()->codeDesc.value_or(QString());
    if (cart.dishesCode())
        return *cart.dishesCode();
    return QuickMealShopTrolleyTopWayHint::instance().text();
}

QVariantList QuickMealShopTrolleyState::rows() const
{
    QVariantList out;
    const QuickMealCartState &cart = qmPaneCart();
    const QList<GoodsInfo> &lines = cart.goodsList();
    // Items are highlighted only while no new goods waits in the SKU panel.
    const bool pending = cart.selectGoodsInfo().has_value();
    const std::optional<int> sub = cart.subSelectIndex();
    for (int i = 0; i < lines.size(); ++i) {
        const bool selected = i == cart.selectIndex();
        QVariantMap row = cart_row_model::row(lines.at(i), i, selected, [&](const SubGoodsInfo &, int j) {
            return selected && sub && *sub == j && !pending;
        });
        // The local pointer keeps the cached detail alive while nameWithDish reads it. The name is
        // written after row() has built the map, so it replaces a goodsName already there.
        const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(lines.at(i).spuId);
        row[QStringLiteral("goodsName")] = cart_line_text::nameWithDish(lines.at(i), detail.get());
        out << row;
    }
    return out;
}

int QuickMealShopTrolleyState::lineCount() const { return qmPaneCart().goodsCount(); }

bool QuickMealShopTrolleyState::calculating() const { return qmPaneCart().calculationStatus().showsSign(); }
bool QuickMealShopTrolleyState::calculationFailed() const { return qmPaneCart().calculationStatus().failed(); }
QString QuickMealShopTrolleyState::calculationFailureReason() const
{
    return qmPaneCart().calculationStatus().failureReason();
}
void QuickMealShopTrolleyState::retryCalculation() { QuickMealOperationPanelUtils::startCalculate(); }
int QuickMealShopTrolleyState::selectIndex() const { return qmPaneCart().selectIndex(); }

QVariantList QuickMealShopTrolleyState::footerFeeRows() const
{
    QVariantList out;
    const QuickMealCartState &cart = qmPaneCart();
    // A missing fee counts as 0 and gives no row, so the dereference below runs only on a present
    // value of at least 1 fen.
    if (cart.packageFee().value_or(0) >= 1)
        out << QVariantMap{{QStringLiteral("name"), Messages::text("packingFee")},
                           {QStringLiteral("amountText"), qmPaneMoney(*cart.packageFee())}};
    // Service fees are listed even at zero. The amount is the unit fee times its number: 200 fen
    // times 3 shows as 600 fen, and a missing factor makes it 0.
    for (const ServiceFee &fee : cart.serviceFeeList())
        out << QVariantMap{{QStringLiteral("name"), fee.name.value_or(QString())},
                           {QStringLiteral("amountText"), qmPaneMoney(fee.amt.value_or(0) * fee.num.value_or(0))}};
    return out;
}

QString QuickMealShopTrolleyState::taxText() const
{
    const std::optional<qint64> tax = qmPaneCart().taxAmount();
    // No tax and zero tax both give an empty text, unlike includeTaxLine, which shows a zero.
    return tax.value_or(0) >= 1 ? qmPaneMoney(*tax) : QString();
}

QString QuickMealShopTrolleyState::remarkText() const
{
    const QString remark = qmPaneCart().remark();
    return remark.isEmpty() ? QString() : Messages::text("orderRemark") + QStringLiteral(":") + remark;
}

bool QuickMealShopTrolleyState::showActivity() const
{
    const QuickMealCartState &cart = qmPaneCart();
    return cart.cashierActList() && !cart.cashierActList()->isEmpty() && cart.goodsCount() > 0;
}

QString QuickMealShopTrolleyState::activityName() const { return qmPaneCart().cashierActName(); }

QString QuickMealShopTrolleyState::activityButtonText() const
{
    const std::optional<QString> id = qmPaneCart().actId();
    // An empty id means the same as no id: no activity is chosen yet.
    return Messages::text(id && !id->isEmpty() ? "editDiscount" : "selectDiscount");
}

bool QuickMealShopTrolleyState::wholePack() const { return qmPaneCart().isWholePack(); }

QString QuickMealShopTrolleyState::countText() const
{
    return qmPaneWithArg("itemsInTotal", QString::number(qmPaneCart().goodsAllStatistic().allGoodsNum.value_or(0)));
}

// A line counts only if it carries a record id, is marked as a package coupon and its record is
// known to the provider. Records of 3000 and 1500 fen plus a line whose record is missing give
// 4500.
qint64 QuickMealShopTrolleyState::voucherDeduction()
{
    const AdvanceCouponProvider::Records records = advanceCouponProvider().state();
    qint64 sum = 0;
    for (const GoodsInfo &line : qmPaneCart().goodsList()) {
        const QString id = line.verificationRecordId.value_or(QString());
        if (id.isEmpty() || !CouponVerifyUtil::isPackageCoupon(line.isPackageCouponDeduction))
            continue;
        const auto found = records.constFind(id);
        if (found != records.constEnd())
            sum += found->amount.value_or(0);
    }
    return sum;
}

qint64 QuickMealShopTrolleyState::payAmount()
{
    // Without goods the totals read 0, whatever amount the cart still holds from its last
    // calculation.
    if (qmPaneCart().goodsAllStatistic().allGoodsNum.value_or(0) <= 0)
        return 0;
    return qmPaneCart().orderRealAmt() - voucherDeduction();
}

qint64 QuickMealShopTrolleyState::shownOrderAmount()
{
    // Uses the same guard as payAmount, so an empty cart compares 0 with 0 and orderAmountText
    // stays empty.
    return qmPaneCart().goodsAllStatistic().allGoodsNum.value_or(0) > 0 ? qmPaneCart().orderAmt() : 0;
}

QString QuickMealShopTrolleyState::payAmountText() const { return qmPaneMoney(payAmount()); }

QString QuickMealShopTrolleyState::orderAmountText() const
{
    const qint64 before = shownOrderAmount();
    // With 12000 fen before discounts and 10000 to pay, the 12000 is shown; when both are equal
    // the text is empty.
    return before == payAmount() ? QString() : qmPaneMoney(before);
}

QString QuickMealShopTrolleyState::includeTaxLine() const
{
    const std::optional<qint64> tax = qmPaneCart().includeTaxAmount();
    return tax ? qmPaneWithArg("include_tax_amount", qmPaneMoney(*tax)) : QString();
}

bool QuickMealShopTrolleyState::isSetMeal(int index) const
{
    const QList<GoodsInfo> &lines = qmPaneCart().goodsList();
    // The range is checked before the access, so an index of -1 or one past the end answers false.
    return index >= 0 && index < lines.size() && lines.at(index).spuType == SpuType::setMeal;
}

void QuickMealShopTrolleyState::selectLine(int index) { QuickMealShopTrolleyPaneUtils::shoppingTrolleyGoodsInfoSelect(index); }

void QuickMealShopTrolleyState::selectItem(int index, int subIndex)
{
    QuickMealShopTrolleyPaneUtils::shoppingTrolleyPackageSubGoodsInfoSelect(index, subIndex);
}

void QuickMealShopTrolleyState::setWholePack(bool on)
{
    // Setting the value already held does nothing; otherwise an echo from the switch would rewrite
    // the lines and start another calculation.
    if (on != qmPaneCart().isWholePack())
        QuickMealShopTrolleyPaneUtils::wholePackUpdateShoppingTrolleyGoodsInfoList(on);
}

void QuickMealShopTrolleyState::clearTapped() { QuickMealShopTrolleyUtils::clearShoppingTrolley(); }

void QuickMealShopTrolleyState::topTapped()
{
    OrderCodeDialogs::OrderShortCodeInputs inputs;
    inputs.isFromQuickMeal = true;
    DialogUtils::present(OrderCodeDialogs::orderShortCode, inputs);
}

void QuickMealShopTrolleyState::activityTapped()
{
    CheckoutDialogs::SwitchMarketingCampaignsInputs inputs;
    inputs.actId = qmPaneCart().actId().value_or(QString());
    inputs.isFromQuickMeal = true;
    DialogUtils::present(CheckoutDialogs::switchMarketingCampaigns, inputs);
}

// ---- pane operations ----------------------------------------------------------------------------------

void QuickMealShopTrolleyPaneUtils::shoppingTrolleyGoodsInfoSelect(int index)
{
    QuickMealCartState &cart = qmPaneCart();
    cart.changeSelectIndex(index);
    // An item index left from the former selection would light the item with the same number in
    // the newly selected line.
    cart.changeSubSelectIndex(std::nullopt);
    order_meal_out::sendSelectedGoodsIndex(index);
}

void QuickMealShopTrolleyPaneUtils::shoppingTrolleyPackageSubGoodsInfoSelect(int index, int subIndex)
{
    QuickMealCartState &cart = qmPaneCart();
    cart.changeSelectIndex(index);
    cart.changeSubSelectIndex(subIndex);
    // The customer screen receives only the line's index; the chosen item stays within the cart
    // state.
    order_meal_out::sendSelectedGoodsIndex(index);
}

void QuickMealShopTrolleyPaneUtils::wholePackUpdateShoppingTrolleyGoodsInfoList(bool on)
{
    QuickMealCartState &cart = qmPaneCart();
    cart.setWholePack(on);
    // Works on a copy and hands it back whole, so the cart's list changes in a single step. Every
    // line is overwritten, including those packed or unpacked one by one before.
    QList<GoodsInfo> lines = cart.goodsList();
    for (GoodsInfo &line : lines)
        line.isPackage = on ? QStringLiteral("1") : QStringLiteral("0");
    cart.resetShoppingTrolleyGoodsInfoList(std::move(lines));
    // Comes last, so the calculation starts with the new flag and the new lines already in the
    // cart.
    QuickMealOperationPanelUtils::startCalculate();
}

#include "moc_quick_meal_shop_trolley_state.cpp"

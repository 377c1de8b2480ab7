/*
 * Runs the goods sales tab: it fetches the goods list for the chosen range, sums it and turns it
 * into table cells. setStatistics() is the one place where a reply comes in; it stores the list
 * and recomputes the seven totals before updated() is sent, so rows() and totals() speak of the
 * same reply. The sums live in WholeSum and QuantitySum members that gather row by row and must be
 * reset first. Printing goes through a permission query and leaves this state alone.
 */
#include "module/management/management_dishes_logic.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/statistics_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/ext/int_formating.h"
#include "pub/widget/navigation/controller_registry.h"

ManagementDishesLogic::ManagementDishesLogic(QObject *parent)
    : ManagementTabLogic(Kind{TimeType::other, "shop/tessaryBusi/v1/exportSpuStatistics", "form_productSellStatistics"},
                         parent)
{
}

void ManagementDishesLogic::registerType() { ControllerRegistry::registerOnce<ManagementDishesLogic>(); }

ManagementDishesLogic *ManagementDishesLogic::to()
{
    // Must come before put(), which is given only the type's name and no object to store.
    registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    if (!registry.contains(type))
        registry.put(type, QString(), ControllerRegistry::appOwner);
    // Gives null if the object found under this name is of another class.
    return qobject_cast<ManagementDishesLogic *>(registry.find(type));
}

// None of the three is awaited: they run side by side, and a slow area list does not hold back the
// goods list.
void ManagementDishesLogic::firstRequests()
{
    initData();
    fetchApi();
    queryBusinessTimeRange();
}

QCoro::Task<> ManagementDishesLogic::initData()
{
    QPointer<ManagementDishesLogic> self(this);
    // Has a request kind of its own, so asking for the areas does not make a running statistics
    // request count as outdated.
    const quint64 sequence = beginRequest(areas);
    const std::optional<ManagementListAreaForStatisticsEntity> reply =
        co_await StatisticsApi::instance().listAreaForStatistics();
    Q_UNUSED(reply)
    if (self && isLatest(areas, sequence))
        Q_EMIT updated();
}

QCoro::Task<> ManagementDishesLogic::fetchApi()
{
    // An invalid range sends nothing and keeps the present list and totals.
    if (!dataValidity())
        co_return;
    QPointer<ManagementDishesLogic> self(this);
    const quint64 sequence = beginRequest(statistics);
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    std::optional<ManagementDishesEntity> reply = co_await StatisticsApi::instance().spuStatistics(start, end, type);
    if (self && isLatest(statistics, sequence))
        setStatistics(std::move(reply));
}

// An empty reply is applied too: it drops the old list and leaves the totals as reset() sets them.
void ManagementDishesLogic::setStatistics(std::optional<ManagementDishesEntity> reply)
{
    _statistics = std::move(reply);
    // The list holds pointers, so the members themselves are reset and not copies. Without this
    // the previous reply's amounts would be counted again, and a sum once lost would stay lost.
    for (WholeSum *sum : {&_incomeTotal, &_saleAmountTotal, &_refundAmountTotal, &_discountTotal, &_taxTotal})
        sum->reset();
    _saleNumTotal.reset();
    _refundNumTotal.reset();
    if (_statistics && _statistics->rows) {
        for (const ManagementDishesEntity::Rows &row : *_statistics->rows) {
            _incomeTotal.add(row.businessIncome);
            _saleAmountTotal.add(row.saleAmount);
            _refundAmountTotal.add(row.refundAmount);
            _discountTotal.add(row.totalDiscountAmount);
            _taxTotal.add(row.storeTaxIncome);
            _saleNumTotal.add(row.saleNumNew);
            _refundNumTotal.add(row.refundNumNew);
        }
    }
    Q_EMIT updated();
}

void ManagementDishesLogic::printWithPermission() { printWithPermissionTask(); }

QCoro::Task<> ManagementDishesLogic::printWithPermissionTask()
{
    QPointer<ManagementDishesLogic> self(this);
    const QString title = Messages::text("account_authorization_reportPrint");
    const bool granted = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::reportPrint);
    // The second test covers a page closed while the permission query was open.
    if (!granted || !self)
        co_return;
    co_await spuStatisticsPrint();
}

QCoro::Task<> ManagementDishesLogic::spuStatisticsPrint()
{
    // The server composes the print and sends it to this cashier; success shows nothing.
    const ServerArea::Text start = requestStartTime();
    const ServerArea::Text end = requestEndTime();
    const ServerArea::Text type = _queryTimeType;
    const bool printed = co_await StatisticsApi::instance().spuStatisticsPrint(start, end, type);
    Q_UNUSED(printed)
}

QVariantList ManagementDishesLogic::totals() const
{
    // The exact sum of the amounts the rows show, or "--" where a row's amount is no whole fen.
    auto money = [](const WholeSum &fen) {
        // The amounts stand without a currency symbol, unlike those of WholeSum::money().
        return fen.sum() ? IntFormating::currencyFormatWithDef(*fen.sum()) : QString::fromLatin1(IntFormating::kNoMoneyFigure);
    };
    return {pair("sale_total", money(_saleAmountTotal)),
            pair("refund_total", money(_refundAmountTotal)),
            pair("discount_total", money(_discountTotal)),
            pair("tax_total", money(_taxTotal)),
            pair("form_incomeTotal", money(_incomeTotal)),
            pair("form_sellNum", _saleNumTotal.text()),
            pair("form_refundNum", _refundNumTotal.text())};
}

// A reply whose row list is present but empty does not count as not found; the table is then
// simply empty.
bool ManagementDishesLogic::showsNotFound() const { return !_statistics || !_statistics->rows; }

QVariantList ManagementDishesLogic::rows() const
{
    QList<QStringList> cells;
    // Also guards the loop below, which reads the reply and its rows without further checks.
    if (showsNotFound())
        return {};
    const QString attach = QStringLiteral("(") + Messages::text("form_attach") + QStringLiteral(")");
    for (const ManagementDishesEntity::Rows &row : *_statistics->rows) {
        QString name = row.spuName.value_or(QString());
        if (row.isAttact == Flag::yes)
            name += attach;
        // The cells are matched to the table's columns by position, so their order must change
        // together with the columns. The flag true makes a missing amount show the symbol alone.
        cells << QStringList{name,
                             IntFormating::serverQuantity(row.saleNumNew),
                             ManagementCells::money(row.saleAmount, true),
                             IntFormating::serverQuantity(row.refundNumNew),
                             ManagementCells::money(row.refundAmount, true),
                             ManagementCells::money(row.totalDiscountAmount, true),
                             ManagementCells::tax(row.storeTaxIncome, true),
                             ManagementCells::money(row.businessIncome, true)};
    }
    return ManagementCells::rows(cells);
}

#include "moc_management_dishes_logic.cpp"

/*
 * Edits the stock settings of goods still open in the goods editor, handing them back to that
 * editor instead of sending a request itself. open() reads the opener's JSON into a property,
 * setStateData turns it into the text fields the base class edits, and confirm() checks those and
 * converts them back to numbers. The result goes to the specifications logic when there is one,
 * else to the goods editor. Whether stock is limited at all is kept apart from the settings, in
 * _isLimitStock.
 */
#include "module/sell_celar/stock_edit/stock_edit_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_commodity/specifications/add_specifications_logic.h"
#include "module/config/goods_util.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"
#include "utils/json_guard.h"

namespace {

// The editor's integer modes.
constexpr qint64 kEditorTotalMode = 0;

// Text "0" is not missing: a count of zero is a valid entry.
bool missingText(const std::optional<QString> &text) { return !text || text->isEmpty(); }

} // namespace

QString StockEditLogic::fixedReleasePattern() { return QStringLiteral("yyyy年-M月-d日    EEE,H时"); }

StockEditLogic::StockEditLogic(AddCommodityLogic *editor, AddSpecificationsLogic *specs, QObject *parent)
    : StockFormLogic(parent), _editor(editor), _specs(specs)
{
}

StockEditLogic::~StockEditLogic() = default;


void StockEditLogic::open(const QVariantMap &args)
{
    _showPropertyName = args.value(QStringLiteral("showPropertyName")).toBool();
    const QVariant spuType = args.value(QStringLiteral("spuType"));
    _spuType = spuType.isNull() ? QString() : spuType.toString();
    // The variants editor, when it opened the dialog, takes the confirmed settings and is told where
    // they go; from the goods form they go to the editor itself.
    if (_specs)
        _specs->specificationsType = args.value(QStringLiteral("specificationsType")).toString() == QLatin1String("list")
            ? SpecificationsType::list
            : SpecificationsType::simple;
    // JSON that can't be parsed or read leaves this default in place, and the dialog still opens
    // with the fallbacks of setStateData.
    RequestSaleProperty property;
    const std::string json = args.value(QStringLiteral("property")).toString().toStdString();
    const entity::Json parsed = JsonGuard::parseOrDiscarded(json);
    if (!parsed.is_discarded())
        if (auto read = RequestSaleProperty::fromJson(parsed))
            property = std::move(*read);
    setStateData(property);
}

void StockEditLogic::setStateData(const RequestSaleProperty &property)
{
    _property = property;
    const auto numberText = [](const std::optional<entity::Number> &n) -> std::optional<QString> {
        return n ? std::optional<QString>(sell_clear_stock::stockText(*n)) : std::nullopt;
    };
    _state.latestAutoLoadNum = numberText(property.latestAutoLoadNum);
    _state.latestStockNum = numberText(property.latestStockNum);
    // Must be read before the fallbacks below: they fill a missing count with "0", after which
    // every property would look limited.
    _isLimitStock = _state.latestStockNum.has_value();
    // The property holds the mode as an integer and the state as text, so it is converted here and
    // back in confirm().
    _state.isAutoLoad = property.isAutoLoad ? QString::number(*property.isAutoLoad) : QString(StockMode::daily);
    _state.autoLoadTime = property.autoLoadTime.value_or(QStringLiteral("05:00:00"));
    _state.isRegularReleaseStock = property.isRegularReleaseStock;
    _state.regularReleaseStockTime = property.regularReleaseStockTime;
    if (!_state.regularReleaseStockTime)
        _state.regularReleaseStockTime = sell_clear_stock::nextHourText();
    // Without a daily limit the field starts at the largest count the keypad accepts, 10000.
    if (!_state.latestAutoLoadNum)
        _state.latestAutoLoadNum = QString::number(sell_clear_stock::maxStock);
    if (!_state.latestStockNum)
        _state.latestStockNum = QStringLiteral("0");
    _update();
}

// The edited texts are kept, so switching the limit off and on again brings back the same counts.
void StockEditLogic::changeLimit(bool limited)
{
    hiddenNumkeyboardView();
    _isLimitStock = limited;
    _update();
}

// Returns false, with a message and nothing handed over, when a needed field is empty; the caller
// can keep the dialog open on that.
bool StockEditLogic::confirm()
{
    hiddenNumkeyboardView();
    RequestSaleProperty stock(0);
    if (_isLimitStock) {
        const char *missing = nullptr;
        // Only the first gap is reported. Daily mode needs the remaining count and then the daily
        // limit; otherwise the count is needed, and a release time only while the release switch
        // is on.
        if (isCycle()) {
            if (missingText(_state.latestStockNum))
                missing = "commodity_inputTodayResidueStock";
            else if (missingText(_state.latestAutoLoadNum))
                missing = "commodity_inputEverydaySellLimit";
        } else if (missingText(_state.latestStockNum)) {
            missing = "commodity_inputResidueStock";
        } else if (releaseOn() && missingText(_state.regularReleaseStockTime)) {
            missing = "sellClear_pleaseSelectCancelSellTime";
        }
        if (missing) {
            AppToast::showToastCenter(Messages::text(missing));
            return false;
        }
        // The settings of both modes are handed over whichever is chosen, so the daily limit goes
        // along in total mode too. A text of "12" leaves as the real 12.0.
        stock.latestStockNum = sell_clear_stock::typedNumber(_state.latestStockNum);
        bool ok = false;
        const qint64 mode = _state.isAutoLoad.value_or(QString()).toLongLong(&ok);
        if (ok)
            stock.isAutoLoad = mode;
        stock.latestAutoLoadNum = sell_clear_stock::typedNumber(_state.latestAutoLoadNum);
        stock.autoLoadTime = _state.autoLoadTime;
        stock.regularReleaseStockTime = _state.regularReleaseStockTime;
        stock.isRegularReleaseStock = _state.isRegularReleaseStock;
    } else {
        // Unlimited stock carries just this mode on top of the fresh property; whatever was typed
        // is left out.
        stock.isAutoLoad = kEditorTotalMode;
    }
    // With both present only the specifications logic gets the settings, filed under the type that
    // open() set on it.
    if (_specs)
        _specs->save(stock);
    else if (_editor)
        _editor->setStockNum(stock);
    return true;
}

// With the property name shown, "Tea" and "Large" give "Tea(Large)"; a property without a name
// leaves empty brackets. The name comes from the property as loaded, not from the edited state.
QString StockEditLogic::title() const
{
    const AddCommodityLogic *editor = _editor;
    QString out = editor ? editor->state().name : QString();
    if (_showPropertyName)
        out += QStringLiteral("(") + _property.propertyName.value_or(QString()) + QStringLiteral(")");
    return out;
}

// Empty when there is no editor or no minimum number, and for package goods. Weighed goods show
// the minimum weight with its unit, other goods the plain number.
QString StockEditLogic::minimumSaleNote() const
{
    const AddCommodityLogic *editor = _editor;
    if (!editor || !editor->state().saleMinNum)
        return {};
    const AddCommodityState &form = editor->state();
    if (form.isWeighed())
        return Messages::text("commodity_startWeight") + QStringLiteral(":")
            + (form.saleMinWeight ? shortestDecimalText(*form.saleMinWeight) : QString())
            + form.goodsUnitName.value_or(QString());
    if (form.spuType && GoodsUtil::isPackageGood(QString::number(*form.spuType)))
        return {};
    return Messages::text("commodity_startNum") + QStringLiteral(":") + QString::number(*form.saleMinNum);
}

// Decides whether the base class accepts a point on the keypad. It rests on the type passed to
// open(), while minimumSaleNote asks the editor's form.
bool StockEditLogic::isWeighed() const { return GoodsUtil::isWeightGood(_spuType); }

#include "moc_stock_edit_logic.cpp"

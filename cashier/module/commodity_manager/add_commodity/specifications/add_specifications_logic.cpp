/*
 * Edits a working copy of the goods' variants. initData copies the list from the editor, the input
 * functions write into the selected record, and saveBack checks the names and hands the whole list
 * back through setVariousSpec. The text fields are filled from the selected record by refill,
 * which therefore has to run after the index or the list changes. The operations here keep at
 * least one record in the list, since selected() and current() are relied on to return one.
 */
#include "module/commodity_manager/add_commodity/specifications/add_specifications_logic.h"

#include "intl/messages.h"
#include "module/commodity_manager/add_commodity/add_commodity_logic.h"
#include "module/commodity_manager/add_commodity/stock_edit_dialog_hooks.h"
#include "pub/constants/flag_codes.h"
#include "pub/ext/int_formating.h"
#include "pub/provider/currency_symbol.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"

#include <QPointer>

namespace {
constexpr qint64 specDefaultOn = 1;
constexpr qint64 specDefaultOff = 0;
// "isAutoLoad": no daily refill.
constexpr qint64 noDailyRefill = 0;

// A new variant: no price yet, nothing else set.
RequestSaleProperty newSpecification() { return RequestSaleProperty(0); }

// An amount as the field shows it: empty below one fen.
QString amountText(const std::optional<qint64> &fen)
{
    // A missing price and a price of 0 both give an empty field, so the 0 that inputSalePrice
    // stores for a cleared field reads back as empty.
    return fen && *fen >= 1 ? IntFormating::currencyFormatWithDef(fen) : QString();
}
} // namespace

// The controllers and the focus node take this object as parent, so Qt deletes them with it. The
// editor is only referred to and may be null, hence the tests before its use.
AddSpecificationsLogic::AddSpecificationsLogic(AddCommodityLogic *editor, QObject *parent)
    : QObject(parent),
      _nameController(new TextEditingController(this)),
      _salePriceController(new TextEditingController(this)),
      _vipPriceController(new TextEditingController(this)),
      _crossedPriceController(new TextEditingController(this)),
      _barcodeController(new TextEditingController(this)),
      _focusNode(new FocusNode(this)),
      _editor(editor)
{
    // One record exists even before initData runs, so the selection at index 0 has something to
    // point to.
    goodsSalePropertList = {newSpecification()};
}


void AddSpecificationsLogic::initData()
{
    // The index returns to 0 along with the new list; one left over from a longer list could lie
    // past the end when refill reads the record.
    _selectIndex = 0;
    goodsSalePropertList.clear();
    const QList<RequestSaleProperty> specs = _editor ? _editor->state().salePropertyList : QList<RequestSaleProperty>();
    if (specs.isEmpty())
        goodsSalePropertList << newSpecification();
    else
        goodsSalePropertList = specs; // a copy: the editor's records stay as they are until saved
    refill();
}

void AddSpecificationsLogic::add()
{
    goodsSalePropertList << newSpecification();
    // The new variant sits at the end, so the last index selects it and refill shows its empty
    // fields.
    _selectIndex = count() - 1;
    refill();
    update();
}

void AddSpecificationsLogic::deleteSpec()
{
    // The list keeps at least one variant; the dialog offers no delete for the last.
    if (count() < 2)
        return;
    goodsSalePropertList.removeAt(_selectIndex);
    // The last variant is selected whichever one was removed: with three variants and index 0
    // deleted, two remain and the index becomes 1.
    _selectIndex = count() - 1;
    refill();
    update();
}

void AddSpecificationsLogic::changeSelectIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    // The index has to move before refill, which reads the record through it.
    _selectIndex = index;
    refill();
    update();
}

// Sets no mark itself. If the variant at `index` is already the default, the marks of all others
// are cleared; if it is not, they stay as they are. The caller must therefore change the mark
// first.
void AddSpecificationsLogic::setDefatValue(int index)
{
    if (index >= 0 && index < count() && goodsSalePropertList.at(index).isDefault == specDefaultOn)
        for (int i = 0; i < count(); ++i)
            if (i != index)
                goodsSalePropertList[i].isDefault = specDefaultOff;
    update();
}

void AddSpecificationsLogic::saveAndback()
{
    // Hands over a separate copy, so a change to the list here during the call cannot alter what
    // the editor receives.
    const QList<RequestSaleProperty> handed = goodsSalePropertList;
    if (_editor)
        _editor->setVariousSpec(handed);
}

// Stock settings take one of two routes. For the simple type the whole record goes to the editor
// and the list here is untouched; otherwise only the stock fields are copied into the selected
// variant, so its name, prices and barcode survive.
void AddSpecificationsLogic::save(const RequestSaleProperty &stock)
{
    if (specificationsType == SpecificationsType::simple) {
        if (_editor)
            _editor->setStockNum(stock);
        update();
        return;
    }
    RequestSaleProperty &spec = current();
    spec.isAutoLoad = stock.isAutoLoad;
    spec.latestStockNum = stock.latestStockNum;
    spec.autoLoadTime = stock.autoLoadTime;
    if (stock.isAutoLoad != noDailyRefill) {
        // A daily refill keeps the entry's timed release as it is.
        spec.latestAutoLoadNum = stock.latestAutoLoadNum;
    } else {
        // Without a daily refill the refill amount is dropped, and a release time is kept only
        // while timed release is on. Resetting both prevents a value from an earlier setting from
        // staying in the record.
        spec.latestAutoLoadNum.reset();
        spec.isRegularReleaseStock = stock.isRegularReleaseStock;
        if (stock.isRegularReleaseStock && *stock.isRegularReleaseStock == Flag::yes)
            spec.regularReleaseStockTime = stock.regularReleaseStockTime;
        else
            spec.regularReleaseStockTime.reset();
    }
    update();
}

// ---- what the dialog calls ----

void AddSpecificationsLogic::open() { initData(); }

void AddSpecificationsLogic::deleteAt(int index)
{
    if (index < 0 || index >= count())
        return;
    // deleteSpec removes the selected variant, so the selection moves to the wanted one first.
    _selectIndex = index;
    deleteSpec();
}

QVariant AddSpecificationsLogic::field(const QString &name) const
{
    const RequestSaleProperty &spec = selected();
    if (name == QLatin1String("propertyName"))
        return spec.propertyName.value_or(QString());
    if (name == QLatin1String("isDefault"))
        return QVariant(spec.isDefault == specDefaultOn);
    // Empty without a limit: the view shows "commodity_noLimit" in the current language.
    if (name == QLatin1String("stock"))
        return AddCommodityLogic::stockNumberText(spec.latestStockNum);
    if (name == QLatin1String("currencySymbol"))
        return CurrencySymbol::instance().symbol();
    // An unknown name gives an invalid QVariant, not an error.
    return {};
}

// Typing changes only the record. Neither refill nor update is called by the input functions, so
// the field is not rewritten from here while the user types.
void AddSpecificationsLogic::inputName(const QString &text) { current().propertyName = text; }

void AddSpecificationsLogic::inputSalePrice(const QString &text)
{
    // A cleared sale price becomes 0, not an absent value as for the two prices below; "3.5" is
    // stored as 350.
    current().salePrice = text.trimmed().isEmpty() ? 0 : AddCommodityLogic::yuanToFen(text);
}

// An emptied member or crossed-out price is no price at all, as in the single-variant fields, so
// that a cleared crossed-out price cannot stand against the sale price when the goods is saved.
void AddSpecificationsLogic::inputVipPrice(const QString &text)
{
    current().vipPrice = text.trimmed().isEmpty() ? std::nullopt : std::optional<qint64>(AddCommodityLogic::yuanToFen(text));
}

void AddSpecificationsLogic::inputCrossedPrice(const QString &text)
{
    current().crossedPrice =
        text.trimmed().isEmpty() ? std::nullopt : std::optional<qint64>(AddCommodityLogic::yuanToFen(text));
}

void AddSpecificationsLogic::inputBarcode(const QString &text)
{
    current().skuBarcode = text.isEmpty() ? std::nullopt : std::optional<QString>(text.trimmed());
}

void AddSpecificationsLogic::toggleDefault()
{
    // The flip comes first because setDefatValue acts on the mark it finds. Turning a variant on
    // clears the others; turning it off leaves the list without a default if no other was marked.
    // The update also comes from that call.
    RequestSaleProperty &spec = current();
    spec.isDefault = spec.isDefault == specDefaultOn ? specDefaultOff : specDefaultOn;
    setDefatValue(_selectIndex);
}

void AddSpecificationsLogic::openStock()
{
    unFocus();
    if (!_editor || _editor->state().name.isEmpty()) {
        AppToast::showToast(Messages::text("commodity_firstInputCommodityName"));
        return;
    }
    StockEditSpecification specification;
    specification.showPropertyName = count() > 1;
    // The selected variant travels as JSON text, a snapshot apart from the list, so edits to it do
    // not touch the record here.
    specification.property = QString::fromStdString(selected().toJson().dump());
    specification.specificationsType = QStringLiteral("list");
    specification.editor = _editor;
    specification.specs = this;
    stock_edit_dialog_out::openStockEdit(specification);
}

// Returns true only when the list was handed over. A lone variant needs no name; with several, the
// first nameless one stops the save and is selected so that its fields are on screen. For names
// "Large" and "", index 1 is selected and the editor receives nothing.
bool AddSpecificationsLogic::saveBack()
{
    unFocus();
    if (count() > 1) {
        for (int i = 0; i < count(); ++i) {
            const std::optional<QString> &name = goodsSalePropertList.at(i).propertyName;
            if (!name || name->isEmpty()) {
                AppToast::showToastCenter(Messages::text("commodity_formNameNotEmpty"));
                changeSelectIndex(i);
                return false;
            }
        }
    }
    // The list is handed over before the close request, so the editor already has it when the
    // dialog goes away.
    saveAndback();
    Q_EMIT closeRequested();
    return true;
}

QVariantMap AddSpecificationsLogic::filterEdit(const QString &allowed, bool limit, const QString &oldText,
                                               const QString &newText, int caret, int decimals) const
{
    return AddCommodityLogic::filterText(allowed, limit, oldText, newText, caret, decimals);
}

void AddSpecificationsLogic::refill()
{
    const RequestSaleProperty &spec = selected();
    _nameController->setText(spec.propertyName.value_or(QString()));
    _salePriceController->setText(amountText(spec.salePrice));
    _vipPriceController->setText(amountText(spec.vipPrice));
    _crossedPriceController->setText(amountText(spec.crossedPrice));
    _barcodeController->setText(spec.skuBarcode.value_or(QString()));
}

// Starts the check without waiting for it; the answer arrives later through cameraShownChanged,
// and only if it differs from the current value.
void AddSpecificationsLogic::checkCamera() { _checkCamera(); }

QCoro::Task<> AddSpecificationsLogic::_checkCamera()
{
    QPointer<AddSpecificationsLogic> self(this);
    const bool available = co_await CommonUtils::useCamera();
    // This object may be destroyed during the wait, so `self` is tested before a member is read.
    if (!self || available == _cameraShown)
        co_return;
    _cameraShown = available;
    Q_EMIT cameraShownChanged();
}

void AddSpecificationsLogic::scanBarcode() { _scanBarcode(); }

QCoro::Task<> AddSpecificationsLogic::_scanBarcode()
{
    QPointer<AddSpecificationsLogic> self(this);
    const QString route = QStringLiteral("/managerQrScan");
    const std::optional<QVariant> scanned = co_await AppNavigator::instance().pushForResult(route);
    // Leaving the scan page without a result, or with an empty one, keeps the barcode as it was.
    if (!self || !scanned || scanned->toString().isEmpty())
        co_return;
    const QString code = scanned->toString();
    _barcodeController->setText(code);
    // The record is written directly as well as the field. current() is evaluated after the wait,
    // so the code goes to the variant selected when the scan returns.
    current().skuBarcode = code;
}

#include "moc_add_specifications_logic.cpp"

#include "module/access/new_deposit/new_deposit_main_logic.h"

#include "intl/messages.h"
#include "module/access/access_dialogs.h"
#include "module/access/dialog/select_access_day_logic.h"
#include "module/access/location/select_staff_location_logic.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/storage_api.h"
#include "pub/entity/codes/access_store_codes.h"
#include "pub/provider/country_code_notifier.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "utils/decimal_utils.h"

#include <QPointer>

namespace {

QString depositText(const char *key) { return Messages::text(key); }

// The dial codes whose phone numbers must have exactly the stored length.
bool depositChecksPhoneLength(const std::optional<QString> &dialCode)
{
    static const QStringList checked = {QStringLiteral("86"), QStringLiteral("852"), QStringLiteral("853")};
    return dialCode && checked.contains(*dialCode);
}

// A whole-bottle quantity as a number ("05" is 5); 0 when it is not one.
qint64 depositWholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

SelectStaffLocationLogic *depositChoiceLogic()
{
    return qobject_cast<SelectStaffLocationLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("SelectStaffLocationLogic")));
}

} // namespace

// ---- NewDepositState -----------------------------------------------------------------------------

void NewDepositState::initData()
{
    customerName.clear();
    customerPhone.clear();
    isPrintStoreTicket = true;
    countryDialCode.reset();
    phoneNumLength.reset();
    const auto stored = SpManager::getObject(QString::fromLatin1(SpKeys::selectCountry));
    if (!stored)
        return;
    if (const auto country = CountryVoList::fromJson(*stored)) {
        countryDialCode = country->countryDialCode;
        if (country->phoneNumLength)
            phoneNumLength = int(*country->phoneNumLength);
    }
}

void NewDepositState::onClose()
{
    customerName.clear();
    customerPhone.clear();
    remark.clear();
}

// ---- NewDepositMainLogic -------------------------------------------------------------------------

NewDepositMainLogic::NewDepositMainLogic(QObject *parent)
    : QObject(parent)
{
    _state.initData();
}

NewDepositMainLogic::~NewDepositMainLogic() { onClose(); }

void NewDepositMainLogic::registerType()
{
    ControllerRegistry::registerOnce<NewDepositMainLogic, ControllerRegistry::Start::withOnInit>();
}

NewDepositMainLogic *NewDepositMainLogic::to() { return findPageController<NewDepositMainLogic>(); }

void NewDepositMainLogic::onInit() { getQueryStoreList(); }

void NewDepositMainLogic::onClose()
{
    if (_closed)
        return;
    _closed = true;
    _state.onClose();
    _countries.reset();
}

// ---- goods lines ---------------------------------------------------------------------------------

void NewDepositMainLogic::addStoreSkuList(StoreSkuList entry)
{
    _storeSkuList.prepend(std::move(entry));
    _selectIndex = 0;
    goodsCount();
}

void NewDepositMainLogic::_plus(int index)
{
    if (index < 0 || index >= _storeSkuList.size() || _storeSkuList[index].isOpened())
        return;
    StoreSkuList &line = _storeSkuList[index];
    const qint64 value = depositWholeNumber(line.storeNum);
    if (value >= maxNum) {
        AppToast::showToastCenter(depositText("tips_max_num"));
        return;
    }
    line.storeNum = QString::number(value + 1);
    goodsCount();
}

void NewDepositMainLogic::_minus(int index)
{
    if (index < 0 || index >= _storeSkuList.size() || _storeSkuList[index].isOpened())
        return;
    StoreSkuList &line = _storeSkuList[index];
    const qint64 value = depositWholeNumber(line.storeNum);
    // A line at one bottle (however it was typed) goes, so that no zero is ever deposited.
    if (value <= 1)
        _storeSkuList.removeAt(index);
    else
        line.storeNum = QString::number(value - 1);
    _keepSelection();
    goodsCount();
}

void NewDepositMainLogic::_keepSelection()
{
    if (_selectIndex >= _storeSkuList.size())
        _selectIndex = std::max(0, int(_storeSkuList.size()) - 1);
}

void NewDepositMainLogic::addGoodNum() { _plus(_selectIndex); }

void NewDepositMainLogic::reduceGoodNum() { _minus(_selectIndex); }

void NewDepositMainLogic::editGoodNum(const QString &num)
{
    if (_selectIndex < 0 || _selectIndex >= _storeSkuList.size())
        return;
    _storeSkuList[_selectIndex].storeNum = num;
    goodsCount();
}

void NewDepositMainLogic::addStoreSkuListNum(int index) { _plus(index); }

void NewDepositMainLogic::reduceStoreSkuListNum(int index) { _minus(index); }

void NewDepositMainLogic::deleteStoreSku(int index)
{
    if (index < 0 || index >= _storeSkuList.size())
        return;
    _storeSkuList.removeAt(index);
    _keepSelection();
    goodsCount();
}

void NewDepositMainLogic::deleteStoreSkuList()
{
    if (_selectIndex < 0 || _selectIndex >= _storeSkuList.size())
        return;
    _storeSkuList.removeAt(_selectIndex);
    if (_selectIndex > 0)
        --_selectIndex;
    goodsCount();
}

void NewDepositMainLogic::clearStoreSkuList()
{
    _storeSkuList.clear();
    _selectIndex = 0;
    goodsCount();
}

void NewDepositMainLogic::changeSelectIndex(int index)
{
    if (index < 0 || index >= _storeSkuList.size())
        return;
    _selectIndex = index;
    Q_EMIT updated();
}

void NewDepositMainLogic::goodsCount()
{
    QString total = QStringLiteral("0");
    for (const StoreSkuList &line : std::as_const(_storeSkuList))
        total = addDecimalTexts(total, line.storeNum, 2);
    _totalNum = total;
    Q_EMIT updated();
}

// ---- the form ------------------------------------------------------------------------------------

void NewDepositMainLogic::setAccessDay(int days)
{
    _state.dayNum = days;
    if (days == AccessManagerMainLogic::permanentDays) {
        _state.expireTime.reset();
        _state.isPerValidity = QString(AccessFormValidity::permanent);
    } else {
        _state.expireTime = CommonUtils::getDayStrByStep(-days);
        _state.isPerValidity = QString(AccessFormValidity::limited);
    }
    Q_EMIT updated();
}

void NewDepositMainLogic::changeCountry(const CountryVoList &country)
{
    _state.countryDialCode = country.countryDialCode;
    _state.phoneNumLength.reset();
    if (country.phoneNumLength)
        _state.phoneNumLength = int(*country.phoneNumLength);
    Q_EMIT updated();
}

void NewDepositMainLogic::changeCountryAt(int row)
{
    if (!_countries || !_countries->state() || !_countries->state()->countryVoList)
        return;
    const QList<CountryVoList> &list = *_countries->state()->countryVoList;
    if (row >= 0 && row < list.size())
        changeCountry(list[row]);
}

void NewDepositMainLogic::loadCountries()
{
    if (!_countries) {
        _countries = CountryCodeNotifier::countryCodeNotifierProvider();
        connect(_countries.get(), &CountryCodeNotifier::stateChanged, this, &NewDepositMainLogic::countriesChanged);
    }
    _countries->getCountries();
    Q_EMIT countriesChanged();
}

QVariantList NewDepositMainLogic::countryRows() const
{
    QVariantList out;
    if (!_countries || !_countries->state() || !_countries->state()->countryVoList)
        return out;
    for (const CountryVoList &country : *_countries->state()->countryVoList)
        out << QStringLiteral("+ %1 (%2)").arg(country.countryDialCode.value_or(QString()),
                                               country.countryName.value_or(QString()));
    return out;
}

void NewDepositMainLogic::changeSelectStoreInfo(const std::optional<StoreInfo> &store)
{
    _state.storeInfo = store;
    Q_EMIT updated();
}

void NewDepositMainLogic::changeSelectStaffInfo(const std::optional<StaffInfo> &staff)
{
    _state.staffInfo = staff;
    Q_EMIT updated();
}

void NewDepositMainLogic::changerPrintStoreTicket(bool value)
{
    _state.isPrintStoreTicket = value;
    Q_EMIT updated();
}

void NewDepositMainLogic::changerPrintTagStoreTicket(bool value)
{
    _state.isPrintTagStoreTicket = value;
    Q_EMIT updated();
}

void NewDepositMainLogic::setCustomerName(const QString &text)
{
    if (text == _state.customerName)
        return;
    _state.customerName = text.left(nameMaxLength);
    Q_EMIT updated();
}

void NewDepositMainLogic::setCustomerPhone(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits += c;
    digits.truncate(phoneMaxLength);
    if (digits == _state.customerPhone)
        return;
    _state.customerPhone = digits;
    Q_EMIT updated();
}

void NewDepositMainLogic::setRemark(const QString &text)
{
    if (text == _state.remark)
        return;
    _state.remark = text.left(remarkMaxLength);
    Q_EMIT updated();
}

// ---- loads and the request -----------------------------------------------------------------------

QCoro::Task<> NewDepositMainLogic::getQueryStoreList()
{
    QPointer<NewDepositMainLogic> self(this);
    const std::optional<QueryStoreEntity> reply = co_await StorageApi::instance().queryStoreList();
    if (!self)
        co_return;
    if (reply && reply->rows && !reply->rows->isEmpty())
        _state.storeInfo = reply->rows->first();
    Q_EMIT updated();
}

bool NewDepositMainLogic::isSubmit()
{
    if (_storeSkuList.isEmpty()) {
        AppToast::showToastCenter(depositText("access_pleaseSelecteAccess"));
        return false;
    }
    if (_state.customerPhone.isEmpty()) {
        AppToast::showToastCenter(depositText("access_phone"));
        return false;
    }
    if (_state.phoneNumLength && _state.customerPhone.size() != *_state.phoneNumLength
        && depositChecksPhoneLength(_state.countryDialCode)) {
        AppToast::showToastCenter(
            Messages::text(QStringLiteral("inputMaxPhoneNumToast"), {QString::number(*_state.phoneNumLength)}));
        return false;
    }
    if (!_state.dayNum) {
        AppToast::showToastCenter(depositText("tips_deposit_days"));
        return false;
    }
    if (!_state.storeInfo) {
        AppToast::showToastCenter(depositText("tips_deposit_position"));
        return false;
    }
    return true;
}

RequestCreateStoreOrderEntity NewDepositMainLogic::buildRequest() const
{
    RequestCreateStoreOrderEntity request;
    request.customerName = _state.customerName;
    request.customerPhone = _state.customerPhone;
    request.dayNum = _state.dayNum;
    request.expireTime = _state.expireTime;
    request.storeId = _state.storeInfo ? _state.storeInfo->storeId : std::nullopt;
    request.staffId = _state.staffInfo ? _state.staffInfo->staffId : std::nullopt;
    request.remark = _state.remark;
    request.isPrintStoreTicket = _state.isPrintStoreTicket;
    request.isPrintTagStoreTicket = _state.isPrintTagStoreTicket;
    request.storeSkuList = _storeSkuList;
    request.countryDialCode = _state.countryDialCode;
    return request;
}

QCoro::Task<bool> NewDepositMainLogic::createStoreOrder()
{
    if (_submitting)
        co_return false;
    const QString body = requestCreateStoreOrderEntityToJson(buildRequest());

    QPointer<NewDepositMainLogic> self(this);
    _submitting = true;
    Q_EMIT updated();
    const auto reply = co_await StorageApi::instance().createStoreOrder(body);
    if (!self)
        co_return false;
    _submitting = false;
    Q_EMIT updated();
    if (!reply)
        co_return false;
    AppToast::showToastCenter(depositText("access_successfully"));
    resetData();
    const QString title = depositText("account_authorization_goodsStoreQuery");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::goodsStoreQuery);
    if (!self)
        co_return true;
    if (allowed)
        AccessManagerMainLogic::to()->changeInitialIndex(1, true);
    co_return true;
}

void NewDepositMainLogic::resetData()
{
    _storeSkuList.clear();
    _selectIndex = 0;
    _state.customerName.clear();
    _state.customerPhone.clear();
    _state.remark.clear();
    _state.dayNum.reset();
    _state.staffInfo.reset();
    _state.isPerValidity.reset();
    _state.expireTime.reset();
    goodsCount();
}

// ---- the page's controls -------------------------------------------------------------------------

void NewDepositMainLogic::confirm()
{
    if (_submitting || !isSubmit())
        return;
    createStoreOrder();
}

void NewDepositMainLogic::openPicker(bool askRight)
{
    if (!askRight) {
        AppNavigator::instance().push(QStringLiteral("/selectAccessProductView"));
        return;
    }
    []() -> QCoro::Task<> {
        const QString title = depositText("account_authorization_goodsStoreOpt");
        const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::goodsStoreOpt);
        if (allowed)
            AppNavigator::instance().push(QStringLiteral("/selectAccessProductView"));
    }();
}

bool NewDepositMainLogic::finishPicking()
{
    if (!_storeSkuList.isEmpty())
        return true;
    AppToast::showToastCenter(depositText("access_pleaseSelecteAccess"));
    return false;
}

void NewDepositMainLogic::editQuantity(int index)
{
    if (index < 0 || index >= _storeSkuList.size())
        return;
    _selectIndex = index;
    AccessDialogs::AccessNumInputs inputs;
    inputs.skuName = _storeSkuList[index].skuName;
    inputs.num = _storeSkuList[index].storeNum;
    [](QPointer<NewDepositMainLogic> self, int at, AccessDialogs::AccessNumInputs values) -> QCoro::Task<> {
        const std::optional<QString> num = co_await DialogUtils::open(AccessDialogs::accessNum, std::move(values));
        if (!num || !self || at >= self->_storeSkuList.size())
            co_return;
        self->_selectIndex = at;
        self->editGoodNum(*num);
    }(this, index, std::move(inputs));
}

void NewDepositMainLogic::openDayDialog()
{
    AccessDialogs::SelectAccessDayInputs inputs;
    inputs.dayType = QString(SelectAccessDayType::deposit);
    if (_state.dayNum)
        inputs.dayNum = *_state.dayNum;
    [](QPointer<NewDepositMainLogic> self, AccessDialogs::SelectAccessDayInputs values) -> QCoro::Task<> {
        const std::optional<qint64> days = co_await DialogUtils::open(AccessDialogs::selectAccessDay, std::move(values));
        if (days && self)
            self->setAccessDay(int(*days));
    }(this, std::move(inputs));
}

void NewDepositMainLogic::openLocationDialog() { _openChoice(QString(StaffLocationSelectType::location)); }

void NewDepositMainLogic::openStaffDialog() { _openChoice(QString(StaffLocationSelectType::staff)); }

QCoro::Task<> NewDepositMainLogic::_openChoice(QString selectType)
{
    QPointer<NewDepositMainLogic> self(this);
    AccessDialogs::SelectStaffLocationInputs inputs;
    inputs.selectType = selectType;
    const bool staff = selectType == StaffLocationSelectType::staff;
    if (staff && _state.staffInfo) {
        QVariantMap value;
        value.insert(QStringLiteral("staffId"), _state.staffInfo->staffId.value_or(QString()));
        value.insert(QStringLiteral("staffName"), _state.staffInfo->staffName.value_or(QString()));
        inputs.staffInfo = value;
    }
    if (!staff && _state.storeInfo)
        inputs.storeInfo = SelectStaffLocationLogic::storeToVariant(*_state.storeInfo);
    // Only the choice of the dialog opened here fills the form; the take-out dialog asks its own.
    QMetaObject::Connection link;
    SelectStaffLocationLogic *choice = depositChoiceLogic();
    inputs.logic = choice;
    if (choice) {
        if (staff)
            link = connect(choice, &SelectStaffLocationLogic::staffConfirmed, this,
                           &NewDepositMainLogic::changeSelectStaffInfo);
        else
            link = connect(choice, &SelectStaffLocationLogic::storeConfirmed, this,
                           &NewDepositMainLogic::changeSelectStoreInfo);
    }
    const DialogHandle handle = DialogUtils::present(AccessDialogs::selectStaffLocation, inputs);
    co_await handle.result();
    QObject::disconnect(link);
    Q_UNUSED(self)
}

// ---- read by the views ---------------------------------------------------------------------------

QVariantList NewDepositMainLogic::rows() const
{
    QVariantList out;
    for (const StoreSkuList &line : _storeSkuList) {
        QVariantMap row;
        row.insert(QStringLiteral("skuName"), line.skuName);
        row.insert(QStringLiteral("unitName"), line.unitName);
        row.insert(QStringLiteral("storeNum"), line.storeNum);
        row.insert(QStringLiteral("opened"), line.isOpened());
        out << row;
    }
    return out;
}

QString NewDepositMainLogic::dayText() const
{
    if (_state.isPerValidity == AccessFormValidity::permanent)
        return depositText("PermanentlyValid");
    if (!_state.dayNum)
        return {};
    return QString::number(*_state.dayNum) + depositText("access_day") + QStringLiteral("(") + depositText("access_deadline")
        + QStringLiteral(":") + _state.expireTime.value_or(QString()) + QStringLiteral(")");
}

QString NewDepositMainLogic::storeName() const
{
    return _state.storeInfo ? _state.storeInfo->storeName.value_or(QString()) : QString();
}

QString NewDepositMainLogic::staffName() const
{
    return _state.staffInfo ? _state.staffInfo->staffName.value_or(QString()) : QString();
}

QString NewDepositMainLogic::dialCodeText() const { return QStringLiteral("+") + _state.countryDialCode.value_or(QString()); }

#include "moc_new_deposit_main_logic.cpp"

/*
 * Loads the printers page by page, shapes them into cards and carries out the cards' buttons.
 * getPrintDevices fills _state.list from PrintApi, passes the list on to PrinterManager and emits
 * updated. The buttons work by list index: _at copies the printer out, and a coroutine asks the
 * staff permission gate before it acts on the copy. A confirmed status change goes through
 * activePrintDevice, which then reloads the list. Coroutines that use the controller after a wait
 * hold it by QPointer, since it may be destroyed meanwhile.
 */
#include "module/config_manager/print_manager_logic.h"

#include "module/config_manager/printer_form_notifiers.h"

#include "intl/messages.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/print_api.h"
#include "pub/entity/codes/printer_device_status.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_utils.h"
#include "pub/res/theme.h"
#include "pub/service/cache_service.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "pub/widget/refresher/j_refresher_control_help.h"
#include "pub/widget/refresher/page_total.h"
#include "pub/widget/state_view/net_state_view_logic.h"
#include "utils/app_toast.h"
#include "utils/device_info_util.h"

#include <QVariantMap>

namespace {

QString codeOf(PrinterConnectType kind) { return PrinterCodes::code(kind); }
QString codeOf(BrandType brand) { return PrinterCodes::code(brand); }
QString codeOf(PaperWidth width) { return PrinterCodes::code(width); }

// An empty optional equals no string, so a printer without a connection kind does not count as
// built-in.
bool isBuiltIn(const PrintInfo &info) { return info.connectType == codeOf(PrinterConnectType::builtIn); }

QString text(const char *key) { return Messages::text(key); }

} // namespace

PrintManagerLogic::PrintManagerLogic(QObject *parent)
    : QObject(parent)
{
    _state.refresher = new JRefresherControlHelp(this);
    auto &registry = ControllerRegistry::instance();
    const QString stateType = QStringLiteral("NetStateViewLogic");
    // Registered under this controller's own tag, which keeps it apart from other controllers of
    // the same type. The cast below can give null, hence the check before each use of _netState.
    registry.put(stateType, stateTag(), ControllerRegistry::appOwner);
    _netState = qobject_cast<NetStateViewLogic *>(registry.find(stateType, stateTag()));
}

PrintManagerLogic::~PrintManagerLogic() = default;

void PrintManagerLogic::registerType()
{
    ControllerRegistry::registerOnce<PrintManagerLogic, ControllerRegistry::Start::withOnInit>();
}

PrintManagerLogic *PrintManagerLogic::to() { return findPageController<PrintManagerLogic>(); }

bool PrintManagerLogic::isRegistered()
{
    return ControllerRegistry::instance().contains(QString::fromLatin1(typeName));
}

void PrintManagerLogic::onInit() { init(); }

void PrintManagerLogic::init()
{
    // The loading state is posted only for this first load; refresh() and loadMore() leave the
    // state as it is while they wait.
    if (_netState)
        _netState->postRepositoryLoadingState();
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    getPrintDevices(true);
}

QCoro::Task<> PrintManagerLogic::getPrintDevices(bool isRefresh)
{
    QPointer<PrintManagerLogic> self(this);
    // Numbers the loads so that late replies can be told apart. If loadMore is 4 and a refresh
    // then starts as 5, reply 4 is dropped because 4 < 5. A loadMore started after that refresh is
    // 6, and both replies count.
    const quint64 generation = ++_loadGeneration;
    if (isRefresh)
        _lastRefreshGeneration = generation;
    JRefresherControlHelp *paging = _state.refresher;
    paging->setPageSize(int(listPageSize));
    co_await paging->requestData(isRefresh);
    if (!self)
        co_return;
    // Read after requestData has run for this load; taken earlier they could still describe the
    // previous one.
    const qint64 offset = paging->offset();
    const qint64 limit = paging->pageSize();
    const QString deviceId = DeviceInfoUtil::instance().getDeviceId(LocalRepository::instance().readShopId());
    auto reply = co_await PrintApi::instance().listPrintDevice(offset, limit, deviceId);
    if (!self)
        co_return;
    // Checked before the error branch, so an outdated load that failed cannot put up an error
    // state either.
    if (generation < _lastRefreshGeneration) {
        // A refresh started after this load: its reply alone decides the list.
        paging->abandonLoad();
        co_return;
    }
    if (!reply) {
        if (_netState)
            _netState->postRepositoryErrorState(reply.error());
        paging->requestDataFail();
        Q_EMIT updated();
        co_return;
    }
    // The old rows go only once a good reply is here, so a failed refresh keeps the printers
    // already listed.
    if (isRefresh)
        _state.list.clear();
    // A reply without page data, or a page without rows, counts as an empty page and not as an
    // error.
    const std::optional<ListPrintDevice> &page = reply->optional();
    const QList<PrintInfo> rows = page ? page->rows.value_or(QList<PrintInfo>{}) : QList<PrintInfo>{};
    _state.list.append(PrinterUtils::getCurDeviceUsbAndBlueAndBuildInPrinter(rows, CacheService::instance().cashierId()));
    // PrinterManager gets the whole list gathered so far, not only the page just loaded.
    PrinterManager::instance().resetPrinterList(_state.list);
    // The total comes from the reply, while the list holds what PrinterUtils returned for this
    // cashier id, so the two need not match.
    paging->requestDataSuccess(isRefresh, page ? PageTotal::of(page->total) : 0);
    if (_netState)
        _netState->postRepositoryLoadedState();
    Q_EMIT updated();
}

// Swaps enabled and disabled. Any other status comes back unchanged, and a missing one as an empty
// string.
QString PrintManagerLogic::toggledStatus(const std::optional<QString> &status)
{
    if (status == QString(PrinterDeviceStatus::enabled))
        return QString(PrinterDeviceStatus::disabled);
    if (status == QString(PrinterDeviceStatus::disabled))
        return QString(PrinterDeviceStatus::enabled);
    return status.value_or(QString());
}

// The printer and the callback are taken by value, because the coroutine still needs them after
// its waits, when the caller's objects may be gone.
QCoro::Task<> PrintManagerLogic::activePrintDevice(PrintInfo info, std::function<void(QString)> result)
{
    QPointer<PrintManagerLogic> self(this);
    // A printer without a status gives an empty newStatus; if the update succeeds, the callback
    // then hears "1".
    const QString newStatus = toggledStatus(info.status);
    // Stalls without an id are left out of the update.
    QStringList stallIds;
    for (const StallList &stall : info.stallList.value_or(QList<StallList>{}))
        if (stall.stallId)
            stallIds << *stall.stallId;
    // The update call takes the printer's whole record, not just the status, so the other fields
    // are passed along again. Missing ones get a default: empty ids, 0 for the two offsets and "1"
    // for the paper direction, column and content settings.
    PrintApi::UpdatePrinterOptions options;
    options.deviceIp = info.deviceIp;
    options.deviceKey = info.deviceKey;
    options.vendorId = info.vendorId.value_or(QString());
    options.productId = info.productId.value_or(QString());
    options.windowsPrintId = info.windowsPrintId.value_or(QString());
    options.vertical = info.vertical.value_or(0);
    options.horizontal = info.horizontal.value_or(0);
    options.paperDirection = info.paperDirection.value_or(QStringLiteral("1"));
    options.isMultiColumn = info.isMultiColumn.value_or(QStringLiteral("1"));
    options.contentType = info.contentType.value_or(QStringLiteral("1"));
    const bool updated = co_await PrintApi::instance().updatePrintDevice(
        info.deviceName, info.deviceId.value_or(QString()), info.printType, info.brandType, info.deviceModel,
        info.paperWidth, info.deviceSn, newStatus, info.connectStatus, info.connectType, stallIds, options);
    // A refused update leaves the printer as it was: the caller hears the status it still has, and
    // this cashier's binding is not renewed for a change the server did not take.
    if (result)
        result(updated ? (newStatus.isEmpty() ? QStringLiteral("1") : newStatus) : info.status.value_or(QString()));
    if (!updated)
        co_return;
    AppToast::showToast(text("print_successfullySavedToast"));
    // Only the reload needs the controller. The cashier update below works on the local copy, so
    // it goes ahead even when the page has closed, and it does not wait for the reload.
    if (self)
        self->getPrintDevices(true);
    (void)co_await PrintApi::instance().updateCashierToPrint(
        PrinterUtils::generatorSN(info.deviceName, info.deviceSn));
}

// ---- labels ----

QString PrintManagerLogic::getConnectTypeString(const std::optional<QString> &code)
{
    // An unknown code gives an empty label; the first line built by getStallNameList then starts
    // with its slash.
    const QString c = code.value_or(QString());
    if (c == codeOf(PrinterConnectType::cloud))
        return text("print_cloudPrinting");
    if (c == codeOf(PrinterConnectType::net))
        return text("print_ethernetConnection");
    if (c == codeOf(PrinterConnectType::usb))
        return text("print_usbConnection");
    if (c == codeOf(PrinterConnectType::builtIn))
        return text("print_builtIn");
    if (c == codeOf(PrinterConnectType::blue))
        return text("print_bluetoothPrinting");
    return QString();
}

QString PrintManagerLogic::getConnectTypeImage(const std::optional<QString> &code)
{
    const QString c = code.value_or(QString());
    if (c == codeOf(PrinterConnectType::cloud))
        return QStringLiteral("assets/images/printer_cloud_printer_icon.png");
    if (c == codeOf(PrinterConnectType::net))
        return QStringLiteral("assets/images/printer_network_interface_printer_icon.png");
    if (c == codeOf(PrinterConnectType::usb))
        return QStringLiteral("assets/images/printer_usb_printer_icon.png");
    if (c == codeOf(PrinterConnectType::builtIn))
        return QStringLiteral("assets/images/printer_built_in_printer_icon.png");
    if (c == codeOf(PrinterConnectType::blue))
        return QStringLiteral("assets/images/print_blue.png");
    // Unlike the label, the image has a fallback, so a card with an unknown kind still gets an
    // icon.
    return QStringLiteral("assets/images/printer_unknown_printer_icon.png");
}

QString PrintManagerLogic::getBrandTypeString(const std::optional<QString> &code)
{
    // The table is built once but holds only message keys; the text is looked up on each call and
    // so follows the current language.
    static const std::pair<BrandType, const char *> brands[] = {
        {BrandType::qk, "print_ombrixPay"}, {BrandType::fey, "print_fiscalCloud"}, {BrandType::trend, "print_daQu"},
        {BrandType::other, "print_other"},  {BrandType::xy, "print_xpYun"},        {BrandType::xynomrl, "print_xpNormal"},
        {BrandType::sprt, "print_sprt"},    {BrandType::jiabo, "print_jiabo"},     {BrandType::flyfish, "print_flyFish"}};
    const QString c = code.value_or(QString());
    for (const auto &[brand, key] : brands)
        if (c == codeOf(brand))
            return text(key);
    return QString();
}

QString PrintManagerLogic::getPaperWidthString(const std::optional<QString> &code)
{
    // Sizes are plain text and not message keys, so they read the same in every language.
    static const std::pair<PaperWidth, const char *> widths[] = {
        {PaperWidth::w58, "58mm"},       {PaperWidth::w80, "80mm"},       {PaperWidth::w40_30, "40*30mm"},
        {PaperWidth::w40_60, "40*60mm"}, {PaperWidth::w50_40, "50*40mm"}, {PaperWidth::w40_50, "40*50mm"},
        {PaperWidth::w50_30, "50*30mm"}};
    const QString c = code.value_or(QString());
    for (const auto &[width, name] : widths)
        if (c == codeOf(width))
            return QString::fromLatin1(name);
    return QString();
}

QString PrintManagerLogic::getStatusDes(const std::optional<QString> &status)
{
    // This label names the change a tap makes, not the present state, so an enabled printer gets
    // the "tingYong" text. Anything that is neither enabled nor disabled, a missing status
    // included, reads as deleted.
    if (status == QString(PrinterDeviceStatus::enabled))
        return text("tingYong");
    if (status == QString(PrinterDeviceStatus::disabled))
        return text("qiYong");
    return text("print_deleted");
}

QString PrintManagerLogic::getPrinterConnectDes(const PrintInfo &info)
{
    // Here only "disabled" is special: a missing or unknown status shows as started.
    return info.status == QString(PrinterDeviceStatus::disabled) ? text("print_deactivated") : text("print_start");
}

QColor PrintManagerLogic::getPrinterConnectColor(const PrintInfo &info)
{
    // Disabled is tested first, so a printer that is both disabled and offline is grey. A printer
    // without a connection status gets the positive colour.
    if (info.status == QString(PrinterDeviceStatus::disabled))
        return Theme::disabledGrey();
    if (info.connectStatus == QString(PrinterConnectStatus::offline))
        return Theme::negativeBright();
    return Theme::positiveGrass();
}

QList<PrinterDescriptionLine> PrintManagerLogic::getStallNameList(const PrintInfo &info)
{
    QList<PrinterDescriptionLine> lines;
    const QString slash = QStringLiteral("/");
    // The first line joins connection, brand and paper width with slashes. A built-in printer has
    // no brand part, which leaves two parts and one slash.
    QString first = getConnectTypeString(info.connectType) + slash;
    if (!isBuiltIn(info))
        first += getBrandTypeString(info.brandType) + slash;
    first += getPaperWidthString(info.paperWidth);
    lines.append({first, true});
    // Pointers to the optionals avoid copying the lists; they stay valid because info outlives
    // this array.
    const std::pair<const std::optional<QStringList> *, const char *> stalls[] = {
        {&info.cashierStallList, "print_slotCashier"},
        {&info.kitchenStallList, "print_slotKitchen"},
        {&info.labelStallList, "print_slotLabel"}};
    // A missing or empty group adds no line. Cashier stalls A and B share one line that ends in
    // ":A, B".
    for (const auto &[names, key] : stalls)
        if (*names && !(*names)->isEmpty())
            lines.append({text(key) + QStringLiteral(":") + (*names)->join(QStringLiteral(", ")), false});
    if (info.deviceIp && !info.deviceIp->isEmpty())
        lines.append({QStringLiteral("IP:") + *info.deviceIp, false});
    return lines;
}

PrinterTestParameter PrintManagerLogic::testParameter(const PrintInfo &info)
{
    PrinterTestParameter p;
    // Everything that is not marked as a label printer is tested as a thermal one, including a
    // missing print type.
    p.deviceType = info.printType == QString(PrinterPrintType::label) ? DeviceType::label : DeviceType::thermal;
    p.paperWidth = info.paperWidth.value_or(QString());
    p.connectType = PrinterUtils::getPrinterType(info.connectType);
    p.deviceIp = info.deviceIp.value_or(QString());
    p.vendorId = info.vendorId.value_or(QString());
    p.productId = info.productId.value_or(QString());
    // The record's USB ids travel as text in vendorId and productId above; the numeric pair is not
    // filled from the record.
    p.usbVendorId = -1;
    p.usbProductId = -1;
    p.windowsPrintName = info.windowsPrintId.value_or(QString());
    p.deviceKey = info.deviceKey.value_or(QString());
    p.deviceSn = info.deviceSn.value_or(QString());
    p.deviceModel = info.deviceModel.value_or(QString());
    p.deviceName = info.deviceName.value_or(QString());
    p.brandType = info.brandType.value_or(QString());
    // Direction and offsets are constants here; the record's paperDirection, horizontal and
    // vertical are not read.
    p.direction = QStringLiteral("1");
    p.offsetX = 0;
    p.offsetY = 0;
    p.contentType = info.contentType.value_or(QStringLiteral("1"));
    p.multiColumn = info.isMultiColumn.value_or(QStringLiteral("1"));
    return p;
}

QVariantList PrintManagerLogic::cards() const
{
    // One card per printer in list order. The card's position is the index its buttons pass back
    // to _at, so nothing may be skipped or sorted here.
    QVariantList out;
    for (const PrintInfo &info : _state.list) {
        QVariantList lines;
        for (const PrinterDescriptionLine &line : getStallNameList(info))
            lines << QVariantMap{{QStringLiteral("text"), line.text}, {QStringLiteral("grey"), line.grey}};
        // A missing name and an empty one both end in the placeholder text.
        const QString name = info.deviceName.value_or(QString());
        out << QVariantMap{{QStringLiteral("image"), getConnectTypeImage(info.connectType)},
                           {QStringLiteral("name"), name.isEmpty() ? text("hc_future_not__text") : name},
                           {QStringLiteral("lines"), lines},
                           {QStringLiteral("statusText"), getStatusDes(info.status)},
                           {QStringLiteral("cornerText"), getPrinterConnectDes(info)},
                           {QStringLiteral("cornerColor"), getPrinterConnectColor(info)}};
    }
    return out;
}

// ---- the cards' buttons ----

std::optional<PrintInfo> PrintManagerLogic::_at(int index) const
{
    // The list may have been reloaded since the cards were drawn; an index that no longer fits
    // gives none and the tap does nothing.
    if (index < 0 || index >= _state.list.size())
        return std::nullopt;
    return _state.list.at(index);
}

void PrintManagerLogic::changeStatus(int index)
{
    // The coroutine gets its own copy of the printer, so a refresh during the permission query or
    // the dialog cannot swap in another one.
    if (auto info = _at(index))
        _changeStatus(*info);
}

void PrintManagerLogic::edit(int index)
{
    if (auto info = _at(index))
        _edit(*info);
}

void PrintManagerLogic::testPrint(int index)
{
    if (auto info = _at(index))
        _testPrint(*info);
}

void PrintManagerLogic::addPrinter() { _addPrinter(); }

void PrintManagerLogic::refresh() { getPrintDevices(true); }

// Adds the next page to the list, whereas refresh() replaces the list.
void PrintManagerLogic::loadMore() { getPrintDevices(false); }

QCoro::Task<> PrintManagerLogic::_changeStatus(PrintInfo info)
{
    QPointer<PrintManagerLogic> self(this);
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = text("account_authorization_printerOnoff");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerOnoff);
    if (!allowed)
        co_return;
    // Tested after the gate, so staff without the permission do not get this hint.
    if (isBuiltIn(info)) {
        AppToast::showToast(text("builtInPrinterEditTips"));
        co_return;
    }
    // Named before the co_await: g++ 12 destroys the temporaries of an awaited call's arguments twice.
    const QString message = text("print_confirmToDisableOrEnableThePrinter");
    // Only the confirm button closes the dialog with true. Any other way out gives no value or one
    // that is not true, and the check below takes it as a refusal.
    DialogAction onConfirm = [](const DialogHandle &h) { h.close(true); };
    DialogUtils::AlertOptions options;
    const auto confirmed = co_await DialogUtils::showAlertDialog(message, std::move(onConfirm), std::move(options));
    if (!self || !confirmed || !confirmed->toBool())
        co_return;
    // No callback is passed; the reload inside activePrintDevice brings in the new status.
    co_await self->activePrintDevice(info);
}

QCoro::Task<> PrintManagerLogic::_edit(PrintInfo info)
{
    PrinterFormProviders::instance().printerEditeProviders.updatePrintInfo(info);
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = text("account_authorization_printerUpdate");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerUpdate);
    if (!allowed)
        co_return;
    if (isBuiltIn(info)) {
        AppToast::showToast(text("builtInPrinterEditTips"));
        co_return;
    }
    ConfigManagerDialogs::PrinterPageInputs editing;
    // The page receives the printer as JSON text, since the dialog's input is a plain string and
    // empty text would mean a new printer.
    editing.printInfo = QString::fromStdString(info.toJson().dump());
    // A printer without a connection kind is taken for a cloud printer.
    const QString kind = info.connectType.value_or(codeOf(PrinterConnectType::cloud));
    // Built-in printers have already returned above. A kind that matches none of the four branches
    // opens no page.
    if (kind == codeOf(PrinterConnectType::net))
        co_await DialogUtils::open(ConfigManagerDialogs::networkPrinter, std::move(editing));
    else if (kind == codeOf(PrinterConnectType::usb))
        co_await DialogUtils::open(ConfigManagerDialogs::usbPrinter, std::move(editing));
    else if (kind == codeOf(PrinterConnectType::blue))
        co_await DialogUtils::open(ConfigManagerDialogs::bluetoothPrinter, std::move(editing));
    else if (kind == codeOf(PrinterConnectType::cloud))
        co_await DialogUtils::open(ConfigManagerDialogs::cloudPrinter, std::move(editing));
}

// No QPointer is needed here: after the waits only the by-value info and static functions are
// used, never the controller.
QCoro::Task<> PrintManagerLogic::_testPrint(PrintInfo info)
{
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = text("account_authorization_printerPintTest");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerPintTest);
    if (!allowed)
        co_return;
    if (isBuiltIn(info)) {
        AppToast::showToast(text("builtInPrinterEditTips"));
        co_return;
    }
    // Without a paper width or a connection kind there is no test ticket to lay out.
    if (info.paperWidth.value_or(QString()).isEmpty() || info.connectType.value_or(QString()).isEmpty())
        co_return;
    const auto parameter = testParameter(info);
    co_await PrinterTestPrint::testPrint(parameter);
}

QCoro::Task<> PrintManagerLogic::_addPrinter()
{
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString title = text("account_authorization_printerSave");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::printerSave);
    if (!allowed)
        co_return;
    // _edit stores its printer in this same shared form provider, so it is reset first to keep an
    // earlier printer out of the new one's form.
    PrinterFormProviders::instance().printerEditeProviders.reset();
    NoDialogInputs inputs;
    co_await DialogUtils::open(ConfigManagerDialogs::printerKind, std::move(inputs));
}

#include "moc_print_manager_logic.cpp"

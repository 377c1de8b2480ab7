/*
 * Carries a printer dialog from opening to saving. A stored printer fills the form, the shop's
 * stalls are fetched after it, the setters turn a chosen display name back into an enum value in
 * the form, and the derived class sends the result in its add or update request. The stored record
 * in the form is what later separates editing from adding, and without it the status switch and
 * the delete do nothing. Actions that wait for a permission or a server run as coroutines, which
 * watch the controller through a QPointer because it may be destroyed before they resume.
 */
#include "module/config_manager/printer_page_logic.h"

#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/config_manager/printer_form_notifiers.h"
#include "module/config_manager/printer_form_views.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/print_api.h"
#include "net/repository/stall_api.h"
#include "pub/entity/codes/printer_device_status.h"
#include "pub/entity/codes/stall_type.h"
#include "pub/printer/printer_utils.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_toast.h"
#include "utils/json_guard.h"

namespace {

QString pageText(const char *key) { return Messages::text(key); }

// Returns the first value whose display name equals the shown text, so list order decides between
// equal names. The empty result lets a setter leave the form untouched for an unknown name.
template <class E, class Name> std::optional<E> pageByName(const QList<E> &values, const QString &shown, Name name)
{
    for (E v : values)
        if (name(v) == shown)
            return v;
    return std::nullopt;
}

// These lists serve the lookup by name: a value left out of its list could still be shown but no
// longer chosen.
const QList<DeviceType> kPageTypes = {DeviceType::thermal, DeviceType::label};
const QList<MultiColumn> kPageColumns = {MultiColumn::yes, MultiColumn::no};
const QList<PrintContentType> kPageContents = {PrintContentType::text, PrintContentType::pic};
// Every brand in the order of its code: a display name shared by several brands means the first.
const QList<BrandType> kPageAllBrands = {BrandType::qk,  BrandType::fey,   BrandType::trend,  BrandType::other, BrandType::xy,
                                     BrandType::zd,  BrandType::sm,    BrandType::mt,     BrandType::sprt,  BrandType::jiabo,
                                     BrandType::xynomrl, BrandType::landi, BrandType::flyfish};
// Holds the widths of both printer types, so a name resolves first and the current type then
// decides which field takes it.
const QList<PaperWidth> kPageAllWidths = {PaperWidth::w58,    PaperWidth::w76,    PaperWidth::w80,    PaperWidth::w40_30,
                                      PaperWidth::w40_60, PaperWidth::w50_40, PaperWidth::w40_50, PaperWidth::w50_30};

// Does nothing while no print manager is registered, so the dialogs also work without the printer
// list.
void pageRefreshPrinterList()
{
    if (PrintManagerLogic::isRegistered())
        PrintManagerLogic::to()->getPrintDevices(true);
}

} // namespace

// ---- the form ----

QStringList PrinterPageForm::queryStallIdList(const PrintInfo &info)
{
    QStringList ids;
    // An absent list counts as empty. References with the ids "a", none and "b" give "a", "b".
    for (const StallList &s : info.stallList.value_or(QList<StallList>{}))
        if (s.stallId)
            ids << *s.stallId;
    return ids;
}

void PrinterPageForm::load(const PrintInfo &info)
{
    const QString labelCode = PrinterCodes::code(DeviceType::label);
    // Set before the widths and stalls, because isLabel() below reads it. An absent or unknown
    // code gives thermal.
    deviceType = info.printType.value_or(QString()) == labelCode ? DeviceType::label : DeviceType::thermal;
    // Only the stored type starts from the stored width: a label printer is never given a
    // receipt width, nor the other way round.
    receiptPaperWidth = PaperWidth::w58;
    labelPaperWidth = PaperWidth::w40_30;
    // A label printer stored with the code of w40_60 has that code looked up for the label width,
    // while the receipt width stays w58. An absent code falls back to the default of the printer's
    // own type.
    if (isLabel())
        labelPaperWidth = PrinterUtils::getPaperWidth(info.paperWidth.value_or(PrinterCodes::code(PaperWidth::w40_30)), true);
    else
        receiptPaperWidth = PrinterUtils::getPaperWidth(info.paperWidth.value_or(PrinterCodes::code(PaperWidth::w58)));
    brandType = PrinterUtils::getBrandType(info.brandType.value_or(PrinterCodes::code(BrandType::qk)));
    nameText = info.deviceName.value_or(QString());
    // Both lists are emptied because only the current type's list is filled next; ids from an
    // earlier load would otherwise stay under the other type.
    receiptStallIds.clear();
    labelStallIds.clear();
    (isLabel() ? labelStallIds : receiptStallIds) = queryStallIdList(info);
    offsetX = info.horizontal.value_or(0);
    offsetY = info.vertical.value_or(0);
    // An absent, empty or normal code gives the normal direction; any other code gives 180
    // degrees.
    const QString direction = info.paperDirection.value_or(QString());
    paperDirection = direction.isEmpty() || direction == PrinterCodes::code(PaperDirection::directionNormal)
        ? PaperDirection::directionNormal
        : PaperDirection::direction180;
    // An absent value means yes, the same as the form's own default, while a present one has to
    // equal the yes code.
    multiColumn = !info.isMultiColumn || *info.isMultiColumn == PrinterCodes::code(MultiColumn::yes) ? MultiColumn::yes
                                                                                                    : MultiColumn::no;
    // Works the same way: absent means text, and a present code other than text means picture.
    contentType = !info.contentType || *info.contentType == PrinterCodes::code(PrintContentType::text)
        ? PrintContentType::text
        : PrintContentType::pic;
}

void PrinterPageForm::takeStalls(const QList<StallInfo> &rows)
{
    // Both lists are replaced as a whole, so fetching again does not double the rows.
    receiptStallList.clear();
    labelStallList.clear();
    // A stall without a type goes to the receipt list. Three stalls of type label, none and
    // another type give one label row and two receipt rows.
    for (const StallInfo &s : rows)
        (s.stallType.value_or(QString()) == StallType::label ? labelStallList : receiptStallList) << s;
}

PrinterTestParameter PrinterPageForm::testParameter(PrinterConnectType connectType) const
{
    PrinterTestParameter p;
    p.deviceType = deviceType;
    // paperWidth() picks by type: with type label, label width w50_40 and receipt width w58, the
    // code of w50_40 is sent.
    p.paperWidth = PrinterCodes::code(paperWidth());
    p.connectType = connectType;
    // The form holds no USB device, so both ids are -1 here; a connection kind can put its own in
    // when it builds its parameter.
    p.usbVendorId = -1;
    p.usbProductId = -1;
    p.brandType = PrinterCodes::code(brandType);
    p.direction = PrinterCodes::code(paperDirection);
    p.offsetX = offsetX;
    p.offsetY = offsetY;
    p.contentType = PrinterCodes::code(contentType);
    p.multiColumn = PrinterCodes::code(multiColumn);
    return p;
}

// ---- the controller ----

PrinterPageLogic::PrinterPageLogic(QObject *parent) : QObject(parent) {}

bool PrinterPageLogic::isEnabled() const
{
    // False while adding, since there is no stored record, and also for a record without a status.
    return _form.printInfo && _form.printInfo->status.value_or(QString()) == PrinterDeviceStatus::enabled;
}

QString PrinterPageLogic::typeName() const { return PrinterTypeNotifier::nameOf(_form.deviceType); }
QString PrinterPageLogic::brandName() const { return BrandTypeValue::_getName(_form.brandType); }
QString PrinterPageLogic::paperName() const { return PrinterPaperWithNotifier::nameOf(_form.paperWidth()); }
QString PrinterPageLogic::directionName() const { return PrinterPaperDirectionNotifier::nameOf(_form.paperDirection); }
QString PrinterPageLogic::contentName() const { return PrinterTextOrPicNotifier::nameOf(_form.contentType); }
QString PrinterPageLogic::multiColumnName() const { return PrinterMultiColumnNotifier::nameOf(_form.multiColumn); }

QStringList PrinterPageLogic::typeNames() const { return PrinterTypeNotifier::getDeviceTypeNameList(); }

// A subset of the brands known to the lookup. A stored brand outside it, such as landi, still
// shows through brandName() although it is not offered here.
QList<BrandType> PrinterPageLogic::offeredBrands() const
{
    return {BrandType::qk, BrandType::xynomrl, BrandType::jiabo, BrandType::sprt, BrandType::other};
}

// Depends on the printer type, so a change of type has to redraw the paper width as well.
QList<PaperWidth> PrinterPageLogic::offeredWidths() const { return PrinterPaperWithNotifier::widthsFor(_form.deviceType); }

QStringList PrinterPageLogic::brandNames() const
{
    QStringList names;
    // Goes through the virtual list, so a kind that overrides offeredBrands() gets matching names
    // without overriding this method.
    for (BrandType b : offeredBrands())
        names << BrandTypeValue::_getName(b);
    return names;
}

QStringList PrinterPageLogic::paperNames() const
{
    QStringList names;
    for (PaperWidth w : offeredWidths())
        names << PrinterPaperWithNotifier::nameOf(w);
    return names;
}

QStringList PrinterPageLogic::directionNames() const { return PrinterPaperDirectionNotifier::getPaperDirectionList(); }
QStringList PrinterPageLogic::contentNames() const { return PrinterTextOrPicNotifier::getTextOrPicList(); }
QStringList PrinterPageLogic::multiColumnNames() const { return PrinterMultiColumnNotifier::getMultiColumnList(); }

void PrinterPageLogic::setDialog(QQuickItem *dialog)
{
    // Setting the same item again signals nothing, which keeps a binding on this property from
    // triggering itself.
    if (_dialog == dialog)
        return;
    _dialog = dialog;
    Q_EMIT changed();
}

// Call it after the form has its new value, because listeners read the form while the signals are
// being emitted.
void PrinterPageLogic::refresh(const QString &topic)
{
    Q_EMIT refreshed(topic);
    Q_EMIT changed();
}

void PrinterPageLogic::releaseForm()
{
    // Copied first, because the next line wipes the form. A form left on page 2 with type label
    // and offsetX 3 comes back on page 0 with type thermal and offsetX 3.
    const PrinterPageForm kept = _form;
    _form = PrinterPageForm();
    _form.nameText = kept.nameText;
    _form.printerName = kept.printerName;
    _form.paperDirection = kept.paperDirection;
    _form.offsetX = kept.offsetX;
    _form.offsetY = kept.offsetY;
    _form.multiColumn = kept.multiColumn;
    _form.contentType = kept.contentType;
}

void PrinterPageLogic::init(const QString &printInfoJson)
{
    std::optional<PrintInfo> info;
    // Text that yields no record leaves `info` empty as well, and initWith() then takes the path
    // for adding.
    if (!printInfoJson.isEmpty()) {
        const entity::Json json = JsonGuard::parseOrDiscarded(printInfoJson);
        if (auto parsed = PrintInfo::fromJson(json))
            info = std::move(*parsed);
    }
    initWith(std::move(info));
}

void PrinterPageLogic::initWith(std::optional<PrintInfo> info)
{
    // When adding, the form is not touched here, so a name and layout kept by releaseForm() are
    // still in it.
    if (info) {
        _form.isEdit = true;
        _form.pageIndex = editFirstPage();
        _form.load(*info);
        // Moved only after load() has read it; the other way round, load() would read a moved-from
        // record.
        _form.printInfo = std::move(info);
    }
    // The page is drawn before the stalls arrive; their own topic follows once the reply is in.
    refresh(QStringLiteral("page"));
    fetchListStall();
}

QCoro::Task<> PrinterPageLogic::fetchListStall()
{
    QPointer<PrinterPageLogic> self(this);
    const auto reply = co_await StallApi::instance().listStall(QString());
    if (!self || !reply)
        co_return; // the dialog closed meanwhile, or nothing came: the lists stay
    const QList<StallInfo> rows = reply->rows.value_or(QList<StallInfo>{});
    // An empty answer is treated like no answer: the lists already in the form stay.
    if (rows.isEmpty())
        co_return;
    self->_form.takeStalls(rows);
    self->refresh(QStringLiteral("stallIdList"));
}

void PrinterPageLogic::nextPage()
{
    // With a last page of 2 the steps are 0, 1 and 2, and a call on step 2 does nothing.
    if (_form.pageIndex >= lastPage())
        return;
    ++_form.pageIndex;
    refresh(QStringLiteral("page"));
}

void PrinterPageLogic::prevPage()
{
    // An edited printer goes back no further than editFirstPage(), 1 by default, so it does not
    // reach step 0; a new one can.
    if (_form.pageIndex <= (_form.isEdit ? editFirstPage() : 0))
        return;
    --_form.pageIndex;
    refresh(QStringLiteral("page"));
}

void PrinterPageLogic::nextFromBaseSet()
{
    // The page stays open until a name is typed. Only this step copies the field's text into
    // printerName.
    if (_form.nameText.isEmpty()) {
        AppToast::showToast(pageText("print_enterThePrinterNameToast"));
        return;
    }
    setName(_form.nameText);
    nextPage();
}

void PrinterPageLogic::setNameText(const QString &name)
{
    if (_form.nameText == name)
        return;
    _form.nameText = name;
    // Typing signals changed without a topic, so no part of the dialog is asked to redraw for each
    // letter.
    Q_EMIT changed();
}

void PrinterPageLogic::setDeviceType(const QString &name)
{
    const auto type = pageByName(kPageTypes, name, &PrinterTypeNotifier::nameOf);
    if (!type)
        return;
    // Only the type changes. The widths and stall ids of both types keep their own fields, and the
    // accessors switch between them.
    _form.deviceType = *type;
    // These parts are drawn from the type or from values chosen by it. Each refresh() also emits
    // changed, so one choice emits it five times.
    for (const char *topic : {"deviceType", "paperWidth", "print_direction", "brandType", "stallIdList"})
        refresh(QString::fromLatin1(topic));
}

void PrinterPageLogic::setBrandType(const QString &name)
{
    // Searches the full list and not the offered one, so a kind may offer other brands without
    // changing this setter.
    const auto brand = pageByName(kPageAllBrands, name, &BrandTypeValue::_getName);
    if (!brand)
        return;
    _form.brandType = *brand;
    refresh(QStringLiteral("brandType"));
}

void PrinterPageLogic::setPaperWidth(const QString &name)
{
    // With type label, choosing the name of w50_30 changes labelPaperWidth and leaves
    // receiptPaperWidth alone.
    const auto width = pageByName(kPageAllWidths, name, &PrinterPaperWithNotifier::nameOf);
    if (!width)
        return;
    (_form.isLabel() ? _form.labelPaperWidth : _form.receiptPaperWidth) = *width;
    refresh(QStringLiteral("paperWidth"));
}

void PrinterPageLogic::setPaperDirection(const QString &name)
{
    // Compares with the translated text, so the name has to be in the current language. There is
    // no early return for an unknown name: whatever is not the normal text gives 180 degrees.
    _form.paperDirection = name == pageText("print_direction_normal") ? PaperDirection::directionNormal
                                                                   : PaperDirection::direction180;
    refresh(QStringLiteral("print_direction"));
}

void PrinterPageLogic::setPrintContentType(const QString &name)
{
    const auto content = pageByName(kPageContents, name, &PrinterTextOrPicNotifier::nameOf);
    if (!content)
        return;
    _form.contentType = *content;
    refresh(QStringLiteral("textOrPic"));
    // The multi-column part is redrawn too when the content type changes.
    refresh(QStringLiteral("multiColumn"));
}

void PrinterPageLogic::setMultiColumn(const QString &name)
{
    const auto column = pageByName(kPageColumns, name, &PrinterMultiColumnNotifier::nameOf);
    if (!column)
        return;
    _form.multiColumn = *column;
    refresh(QStringLiteral("multiColumn"));
}

void PrinterPageLogic::setPrinterStatus(const QString &status)
{
    // The status lives in the stored record, so there is nothing to set while adding. Only the
    // form's copy changes here; no request is sent.
    if (!_form.printInfo)
        return;
    _form.printInfo->status = status;
    refresh(QStringLiteral("printerStatus"));
}

void PrinterPageLogic::setStallIdListList(const QStringList &ids)
{
    (_form.isLabel() ? _form.labelStallIds : _form.receiptStallIds) = ids;
    refresh(QStringLiteral("stallIdList"));
}

void PrinterPageLogic::buildStallRows(PrinterChoiceStallState *rows)
{
    // Hands over the stalls and ids of the current type, so the rows have to be built for the type
    // that is shown.
    if (rows)
        rows->build(_form.stallList(), _form.stallIds());
}

// The task is started and not awaited: the call returns at the first suspension and the coroutine
// runs on by itself.
void PrinterPageLogic::testPrinting() { _testPrinting(); }

QCoro::Task<> PrinterPageLogic::_testPrinting()
{
    QPointer<PrinterPageLogic> self(this);
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = pageText("account_authorization_printerPintTest");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerPintTest);
    // The order matters: `self` is tested before canTestPrint() is called through it, and a
    // refused permission stops before that check can show its toast.
    if (!allowed || !self || !self->canTestPrint())
        co_return;
    // Taken into a local before the wait, so the print no longer needs the controller or its form.
    const PrinterTestParameter parameter = self->testParameter();
    co_await PrinterTestPrint::testPrint(parameter);
}

void PrinterPageLogic::changeStatus() { _changeStatus(); }

QCoro::Task<> PrinterPageLogic::_changeStatus()
{
    QPointer<PrinterPageLogic> self(this);
    const QString gateTitle = pageText("account_authorization_printerOnoff");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerOnoff);
    // The record is checked after the wait, since the form may have been emptied while the
    // permission was asked.
    if (!allowed || !self || !self->_form.printInfo)
        co_return;
    // A copy, so the confirmation acts on the printer it was asked for even if the form changes or
    // goes meanwhile.
    const PrintInfo record = *self->_form.printInfo;
    // The action is named before the co_await: g++ 12 destroys a capturing lambda made inside the
    // awaited call's arguments twice.
    const QString message = pageText("print_confirmToDisableOrEnableThePrinter");
    DialogAction onConfirm = [self, record](const DialogHandle &h) {
        // The confirmation goes at once; the status shows as changed when the server took it.
        h.close(true);
        if (PrintManagerLogic::isRegistered())
            PrintManagerLogic::to()->activePrintDevice(record, [self](QString status) {
                // The answer can come after the printer dialog has closed; the status is then
                // dropped here.
                if (self)
                    self->setPrinterStatus(status);
            });
    };
    DialogUtils::AlertOptions options;
    (void)co_await DialogUtils::showAlertDialog(message, std::move(onConfirm), std::move(options));
}

void PrinterPageLogic::deletePrinter() { _deletePrinter(); }

QCoro::Task<> PrinterPageLogic::_deletePrinter()
{
    QPointer<PrinterPageLogic> self(this);
    const QString gateTitle = pageText("account_authorization_printerDelete");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerDelete);
    if (!allowed || !self || !self->_form.printInfo)
        co_return;
    const QString deviceId = self->_form.printInfo->deviceId.value_or(QString());
    const QString message = pageText("print_confirmDeletionOfPrinter");
    // The handle is passed on and not closed here, so the confirmation stays open while the
    // request runs.
    DialogAction onConfirm = [self, deviceId](const DialogHandle &h) {
        if (self)
            self->deletePrintDevice(deviceId, h);
    };
    DialogUtils::AlertOptions options;
    (void)co_await DialogUtils::showAlertDialog(message, std::move(onConfirm), std::move(options));
}

QCoro::Task<> PrinterPageLogic::deletePrintDevice(QString deviceId, DialogHandle confirm)
{
    QPointer<PrinterPageLogic> self(this);
    const auto reply = co_await PrintApi::instance().deletePrintDevice(deviceId);
    // The default argument is an empty handle, for a call made without a confirmation.
    if (confirm.isValid())
        confirm.close(true);
    // Runs whatever the reply was, so the list is also fetched again after a failed delete.
    pageRefreshPrinterList();
    // Both the reply and the value inside it must be present to count as deleted; otherwise the
    // printer dialog stays open.
    if (reply && reply->has_value()) {
        AppToast::showToast(pageText("print_successfullyDeletedToast"));
        // The toast does not need the controller, but closing the dialog does.
        if (self)
            self->closeDialog();
    }
}

void PrinterPageLogic::finish() { handlerAddFinished(); }

QCoro::Task<> PrinterPageLogic::handlerAddFinished()
{
    QPointer<PrinterPageLogic> self(this);
    // Looks at the current type only: a label printer whose stalls were chosen only under the
    // receipt type is stopped here.
    if (_form.stallIds().isEmpty()) {
        AppToast::showToast(pageText("print_selectAtLeastOneFileThatNeedsToBeBoundToast"));
        co_return;
    }
    if (!canFinish())
        co_return;
    // Read before the wait and kept in a local, because the form may have been released by the
    // time the request returns.
    const bool isEdit = _form.printInfo.has_value();
    const bool saved = isEdit ? co_await updateRequest() : co_await addRequest();
    // A failed request leaves the dialog open with the input in place.
    if (!saved || !self)
        co_return;
    // Only an edit is confirmed with a toast here; an added printer shows by the refreshed list.
    if (isEdit)
        AppToast::showToast(pageText("print_successfullySavedToast"));
    pageRefreshPrinterList();
    self->closeDialog();
}

void PrinterPageLogic::closeDialog()
{
    // The pointer becomes null when the item is destroyed, so a late or repeated call does
    // nothing.
    if (_dialog)
        DialogsQml::handleOf(_dialog).close();
}

void PrinterPageLogic::close() { closeDialog(); }

void PrinterPageLogic::backToKindChoice()
{
    // Closed first, so the kind choice does not open on top of this dialog.
    closeDialog();
    DialogUtils::present(ConfigManagerDialogs::printerKind, NoDialogInputs{});
}

#include "moc_printer_page_logic.cpp"

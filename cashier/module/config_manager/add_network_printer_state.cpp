#include "module/config_manager/add_network_printer_state.h"

#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "module/config_manager/printer_form_notifiers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/local/local_repository.h"
#include "net/repository/print_api.h"
#include "net/repository/stall_api.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_utils.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_toast.h"

namespace {

PrinterFormProviders &netForm() { return PrinterFormProviders::instance(); }

QString netText(const char *key) { return Messages::text(key); }

void refreshList()
{
    if (PrintManagerLogic::isRegistered())
        PrintManagerLogic::to()->getPrintDevices(true);
}

} // namespace

AddNetworkPrinterState::AddNetworkPrinterState(QObject *parent)
    : QObject(parent)
    , _isEdit(netForm().isPrinterEditeProvider.state())
{
    _step = _isEdit ? 2 : 0;
}

void AddNetworkPrinterState::setDialog(QQuickItem *dialog)
{
    if (_dialog == dialog)
        return;
    _dialog = dialog;
    Q_EMIT dialogChanged();
}

void AddNetworkPrinterState::initState() { fetchListStall(); }

QCoro::Task<> AddNetworkPrinterState::fetchListStall()
{
    QPointer<AddNetworkPrinterState> self(this);
    const auto reply = co_await StallApi::instance().listStall(QString());
    if (!self)
        co_return; // the dialog closed meanwhile
    netForm().printerStallListProviders.setState(reply ? reply->rows.value_or(QList<StallInfo>{}) : QList<StallInfo>{});
}

void AddNetworkPrinterState::nextPage()
{
    if (_step >= lastStep)
        return;
    ++_step;
    Q_EMIT stepChanged();
}

void AddNetworkPrinterState::previousPage()
{
    if (_step <= 0)
        return;
    --_step;
    Q_EMIT stepChanged();
}

void AddNetworkPrinterState::nextFromIp()
{
    if (!netForm().netPrinterIpProviders.isValid()) {
        AppToast::showToast(netText("print_IPAddressIsIllegalToast"));
        return;
    }
    nextPage();
}

void AddNetworkPrinterState::nextFromBaseSet()
{
    if (netForm().printerNameProviders.isEmpty()) {
        AppToast::showToast(netText("print_enterThePrinterNameToast"));
        return;
    }
    nextPage();
}

void AddNetworkPrinterState::_closeDialog()
{
    if (_dialog)
        DialogsQml::handleOf(_dialog).close();
}

void AddNetworkPrinterState::close()
{
    _closeDialog();
    netForm().printerEditeProviders.reset();
}

void AddNetworkPrinterState::backToKindChoice()
{
    _closeDialog();
    DialogUtils::present(ConfigManagerDialogs::printerKind, NoDialogInputs{});
}

void AddNetworkPrinterState::finish() { handlerAddFinished(); }

QCoro::Task<> AddNetworkPrinterState::handlerAddFinished()
{
    QPointer<AddNetworkPrinterState> self(this);
    const bool isEdit = netForm().isPrinterEditeProvider.state();
    const QStringList stallIds = netForm().printerStallIdProviders.state();
    const PrintInfo record = netForm().printerEditeProviders.getUpdatePrinterInfo();
    if (stallIds.isEmpty()) {
        AppToast::showToast(netText("print_selectAtLeastOneFileThatNeedsToBeBoundToast"));
        co_return;
    }
    // A printer is never stored with an address the printer cannot have.
    if (!NetPrinterIpNotifier::isValid(record.deviceIp.value_or(QString()))) {
        AppToast::showToast(netText("print_IPAddressIsIllegalToast"));
        co_return;
    }
    const QString net = PrinterCodes::code(PrinterConnectType::net);
    bool saved = false;
    if (isEdit) {
        PrintApi::UpdatePrinterOptions options;
        options.deviceIp = record.deviceIp;
        options.deviceKey = std::nullopt;
        options.horizontal = record.horizontal.value_or(0);
        options.vertical = record.vertical.value_or(0);
        options.paperDirection = record.paperDirection.value_or(QStringLiteral("0"));
        options.contentType = record.contentType.value_or(QStringLiteral("1"));
        options.isMultiColumn = record.isMultiColumn.value_or(QStringLiteral("1"));
        saved = co_await PrintApi::instance().updatePrintDevice(
            record.deviceName, record.deviceId.value_or(QString()), record.printType.value_or(QString()),
            record.brandType, record.deviceModel, record.paperWidth, record.deviceSn, record.status,
            record.connectStatus, net, stallIds, options);
        if (saved)
            AppToast::showToast(netText("print_successfullySavedToast"));
    } else {
        PrintApi::AddPrinterOptions options;
        options.deviceIp = record.deviceIp.value_or(QString());
        options.horizontal = record.horizontal.value_or(0);
        options.vertical = record.vertical.value_or(0);
        options.paperDirection = record.paperDirection.value_or(QStringLiteral("0"));
        options.contentType = record.contentType.value_or(QStringLiteral("1"));
        options.isMultiColumn = record.isMultiColumn.value_or(QStringLiteral("1"));
        saved = co_await PrintApi::instance().addPrinter(
            record.deviceName.value_or(QString()), net, record.printType.value_or(QString()),
            record.brandType.value_or(QString()), QStringLiteral("network"), record.paperWidth.value_or(QString()),
            PrinterUtils::generatorSN(record.deviceName, QString()), stallIds, options);
    }
    if (!saved)
        co_return;
    refreshList();
    if (self)
        self->_closeDialog();
}

void AddNetworkPrinterState::testPrint() { _testPrint(); }

QCoro::Task<> AddNetworkPrinterState::_testPrint()
{
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = netText("account_authorization_printerPintTest");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerPintTest);
    if (!allowed)
        co_return;
    const PrinterFormProviders &f = netForm();
    PrinterTestParameter p;
    p.deviceType = f.printerTypeProviders.state();
    p.paperWidth = PrinterCodes::code(f.printerPaperWithProviders.state());
    p.connectType = PrinterConnectType::net;
    p.deviceIp = f.netPrinterIpProviders.state();
    p.brandType = PrinterCodes::code(f.printerBrandProviders.state());
    p.direction = PrinterCodes::code(f.printerPaperDirectionProviders.state());
    p.offsetX = f.printerOffsetXProviders.state();
    p.offsetY = f.printerOffsetYProviders.state();
    p.contentType = PrinterCodes::code(f.printerContentTypeProviders.state());
    p.multiColumn = PrinterCodes::code(f.printerMultiColumnProvider.state());
    p.usbVendorId = -1;
    p.usbProductId = -1;
    co_await PrinterTestPrint::testPrint(p);
}

void AddNetworkPrinterState::changeStatus() { _changeStatus(); }

QCoro::Task<> AddNetworkPrinterState::_changeStatus()
{
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = netText("account_authorization_printerOnoff");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerOnoff);
    if (!allowed)
        co_return;
    const PrintInfo record = netForm().printerEditeProviders.getUpdatePrinterInfo();
    // The status is saved with the rest of the record: an edited printer never goes to the server
    // with an address it cannot have.
    if (!NetPrinterIpNotifier::isValid(record.deviceIp.value_or(QString()))) {
        AppToast::showToast(netText("print_IPAddressIsIllegalToast"));
        co_return;
    }
    // The action is named before the co_await: g++ 12 destroys a capturing lambda made inside the
    // awaited call's arguments twice.
    const QString message = netText("print_confirmToDisableOrEnableThePrinter");
    DialogAction onConfirm = [record](const DialogHandle &h) {
        if (PrintManagerLogic::isRegistered())
            PrintManagerLogic::to()->activePrintDevice(record, [](QString status) {
                PrinterFormProviders::instance().printerEditeProviders.updatePrinterState(status);
            });
        // The confirmation goes at once, without waiting for the server.
        h.close(true);
    };
    DialogUtils::AlertOptions options;
    const auto confirmed = co_await DialogUtils::showAlertDialog(message, std::move(onConfirm), std::move(options));
    Q_UNUSED(confirmed)
}

void AddNetworkPrinterState::deletePrinter() { _deletePrinter(); }

QCoro::Task<> AddNetworkPrinterState::_deletePrinter()
{
    QPointer<AddNetworkPrinterState> self(this);
    // Named before the co_await: g++ 12 mishandles a temporary inside a co_await condition.
    const QString gateTitle = netText("account_authorization_printerDelete");
    const bool allowed = co_await StaffPermissionHelper::staffPermissionQuery(gateTitle, StaffPermissionType::printerDelete);
    if (!allowed)
        co_return;
    const QString deviceId = netForm().printerEditeProviders.state().deviceId.value_or(QString());
    // The action is named before the co_await (see _changeStatus).
    const QString message = netText("print_confirmDeletionOfPrinter");
    DialogAction onConfirm = [self, deviceId](const DialogHandle &h) {
        if (deviceId.isEmpty())
            return; // nothing to delete: the confirmation stays
        [](QString id, DialogHandle confirm, QPointer<AddNetworkPrinterState> state) -> QCoro::Task<> {
            const auto reply = co_await PrintApi::instance().deletePrintDevice(id);
            confirm.close(true);
            refreshList();
            if (reply && reply->has_value()) {
                AppToast::showToast(netText("print_successfullyDeletedToast"));
                if (state)
                    state->_closeDialog();
            }
        }(deviceId, h, self);
    };
    DialogUtils::AlertOptions options;
    (void)co_await DialogUtils::showAlertDialog(message, std::move(onConfirm), std::move(options));
}

#include "moc_add_network_printer_state.cpp"

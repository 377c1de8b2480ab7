#include "module/config_manager/add_cloud_printer_logic.h"

#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "net/repository/print_api.h"
#include "utils/app_toast.h"

namespace cloud_printer {

QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out << QString::fromLatin1(w);
    return out;
}

} // namespace cloud_printer

using cloud_printer::words;

AddCloudPrinterState::AddCloudPrinterState()
{
    for (const auto &[brand, models] : AddCloudPrinterLogic::receiptModelOptions())
        receiptModels.insert(brand, models.first());
    for (const auto &[brand, models] : AddCloudPrinterLogic::labelModelOptions())
        labelModels.insert(brand, models.first());
}

AddCloudPrinterState::~AddCloudPrinterState()
{
    // The key does not outlive the form.
    key.fill(QLatin1Char('0'));
}

const QList<std::pair<BrandType, QStringList>> &AddCloudPrinterLogic::receiptModelOptions()
{
    static const QList<std::pair<BrandType, QStringList>> options = {
        {BrandType::qk, words({"RW-101", "RW-102", "RW-103", "RW-104", "RW-105"})},
        {BrandType::fey, words({"FP-V58-D", "FP-V58-H", "FP-V58-HC", "FP-V58-DC", "FP-N80-HC"})},
        {BrandType::trend, words({"P7", "P8"})},
        {BrandType::xy, words({"XP-58IINT", "XP-58IIN", "XP-C58HV", "XP-58IIHV", "XP-T58H", "XP-N260L"})},
        {BrandType::flyfish, words({"GL-R80A4G"})},
    };
    return options;
}

const QList<std::pair<BrandType, QStringList>> &AddCloudPrinterLogic::labelModelOptions()
{
    static const QList<std::pair<BrandType, QStringList>> options = {{BrandType::xy, words({"XP-T271U", "XP-320B"})}};
    return options;
}

AddCloudPrinterLogic::AddCloudPrinterLogic(QObject *parent) : PrinterPageLogic(parent) {}
AddCloudPrinterLogic::~AddCloudPrinterLogic() = default;

QString AddCloudPrinterLogic::deviceModel() const
{
    const QMap<BrandType, QString> &models = _form.isLabel() ? _cloud.labelModels : _cloud.receiptModels;
    return models.value(_form.brandType);
}

QStringList AddCloudPrinterLogic::deviceModelList() const
{
    for (const auto &[brand, models] : _form.isLabel() ? labelModelOptions() : receiptModelOptions())
        if (brand == _form.brandType)
            return models;
    return {};
}

QList<BrandType> AddCloudPrinterLogic::offeredBrands() const
{
    QList<BrandType> brands;
    for (const auto &[brand, models] : _form.isLabel() ? labelModelOptions() : receiptModelOptions())
        brands << brand;
    return brands;
}

QList<PaperWidth> AddCloudPrinterLogic::offeredWidths() const
{
    if (_form.isLabel())
        return PrinterPageLogic::offeredWidths();
    if (_cloud.receiptModels.value(_form.brandType) == narrowOnlyModel)
        return {PaperWidth::w58};
    return {PaperWidth::w58, PaperWidth::w80};
}

void AddCloudPrinterLogic::applyWidthRule()
{
    if (!_form.isLabel() && !offeredWidths().contains(_form.receiptPaperWidth))
        _form.receiptPaperWidth = PaperWidth::w58;
}

void AddCloudPrinterLogic::initWith(std::optional<PrintInfo> info)
{
    if (info) {
        _form.load(*info);
        (_form.isLabel() ? _cloud.labelModels : _cloud.receiptModels)[_form.brandType] = info->deviceModel.value_or(QString());
        _cloud.sn = info->deviceSn.value_or(QString());
        _cloud.key = info->deviceKey.value_or(QString());
        _form.printerName = _form.nameText;
    }
    PrinterPageLogic::initWith(std::move(info));
}

void AddCloudPrinterLogic::setSn(const QString &sn)
{
    _cloud.sn = sn;
    Q_EMIT changed();
}

void AddCloudPrinterLogic::setKey(const QString &key)
{
    _cloud.key = key;
    Q_EMIT changed();
}

void AddCloudPrinterLogic::setDeviceType(const QString &name)
{
    const DeviceType before = _form.deviceType;
    PrinterPageLogic::setDeviceType(name);
    if (_form.deviceType == before)
        return;
    // A new type starts from its own brand and width.
    if (_form.isLabel()) {
        _form.brandType = BrandType::xy;
        _form.labelPaperWidth = PaperWidth::w50_40;
    } else {
        _form.brandType = BrandType::qk;
        _form.receiptPaperWidth = PaperWidth::w58;
    }
    applyWidthRule();
    refresh(QStringLiteral("brandModel"));
}

void AddCloudPrinterLogic::setBrandType(const QString &name)
{
    PrinterPageLogic::setBrandType(name);
    applyWidthRule();
    refresh(QStringLiteral("brandModel"));
    refresh(QStringLiteral("paperWidth"));
}

void AddCloudPrinterLogic::setDeviceModel(const QString &model)
{
    (_form.isLabel() ? _cloud.labelModels : _cloud.receiptModels)[_form.brandType] = model;
    applyWidthRule();
    refresh(QStringLiteral("brandModel"));
    refresh(QStringLiteral("paperWidth"));
}

void AddCloudPrinterLogic::nextFromBaseSet()
{
    if (_form.pageIndex >= lastPage())
        return;
    if (_form.nameText.isEmpty() || _cloud.sn.isEmpty()) {
        AppToast::showToastCenter(Messages::text("print_printerNameAndSNNumberCannotBeEmpty"));
        return;
    }
    if (needsKey() && _cloud.key.isEmpty()) {
        AppToast::showToastCenter(Messages::text("print_printerKeyHint"));
        return;
    }
    setName(_form.nameText);
    nextPage();
}

bool AddCloudPrinterLogic::isPrinterAdded() const
{
    if (!PrintManagerLogic::isRegistered())
        return false;
    for (const PrintInfo &p : PrintManagerLogic::to()->printers())
        if (p.deviceSn.value_or(QString()) == _cloud.sn)
            return true;
    return false;
}

bool AddCloudPrinterLogic::canFinish()
{
    if (!_form.printInfo && isPrinterAdded()) {
        AppToast::showToast(Messages::text("print_thisPrinterHasBeenAddedPleaseSwitchToAnotherPrinter"));
        return false;
    }
    return true;
}

PrinterTestParameter AddCloudPrinterLogic::testParameter() const
{
    PrinterTestParameter p = _form.testParameter(PrinterConnectType::cloud);
    p.deviceModel = deviceModel();
    p.deviceName = _form.nameText;
    p.deviceSn = _cloud.sn;
    p.deviceKey = sentKey();
    p.offsetX = 0;
    p.offsetY = 0;
    p.direction = QStringLiteral("1");
    p.contentType = PrinterCodes::code(PrintContentType::text);
    p.multiColumn = PrinterCodes::code(MultiColumn::yes);
    return p;
}

QCoro::Task<bool> AddCloudPrinterLogic::addRequest()
{
    PrintApi::AddPrinterOptions options;
    options.deviceKey = sentKey();
    const QString connect = PrinterCodes::code(PrinterConnectType::cloud);
    const QString printType = PrinterCodes::code(_form.deviceType);
    const QString brand = PrinterCodes::code(_form.brandType);
    const QString width = PrinterCodes::code(_form.paperWidth());
    const QString model = deviceModel();
    const QStringList stalls = _form.stallIds();
    co_return co_await PrintApi::instance().addPrinter(_form.nameText, connect, printType, brand, model, width,
                                                        _cloud.sn, stalls, options);
}

QCoro::Task<bool> AddCloudPrinterLogic::updateRequest()
{
    const PrintInfo record = _form.printInfo.value_or(PrintInfo());
    PrintApi::UpdatePrinterOptions options;
    options.deviceIp = std::nullopt;
    options.deviceKey = sentKey();
    const std::optional<QString> name = _form.nameText;
    const std::optional<QString> deviceId = record.deviceId.value_or(QString());
    const std::optional<QString> printType = PrinterCodes::code(_form.deviceType);
    const std::optional<QString> brand = PrinterCodes::code(_form.brandType);
    const std::optional<QString> model = deviceModel();
    const std::optional<QString> width = PrinterCodes::code(_form.paperWidth());
    const std::optional<QString> sn = _cloud.sn;
    const std::optional<QString> connect = PrinterCodes::code(PrinterConnectType::cloud);
    const QStringList stalls = _form.stallIds();
    co_return co_await PrintApi::instance().updatePrintDevice(name, deviceId, printType, brand, model, width,
                                                               sn, record.status, record.connectStatus,
                                                               connect, stalls, options);
}

#include "moc_add_cloud_printer_logic.cpp"

/*
 * Sorts printer records into four column lists and turns a record into row text, an icon name and
 * test print values. Data comes in through fill(), which load() calls with the manager's list; the
 * page reaches rows by column and index through at(), and columns() builds its nested maps anew
 * from the lists on every read. A chosen row is held twice, as a flag in its list and as a copy in
 * _selected, so fill() and toggle() update both and then emit columnsChanged, the one signal that
 * all three properties share.
 */
#include "module/debug/pages/printer/printer_test_page_logic.h"

#include "pub/printer/printer_manager.h"
#include "pub/printer/printer_utils.h"

#include <QVariantMap>

namespace {
const QString dash = QStringLiteral("--");

// An empty string counts as missing, just like an unset optional: both become "--".
QString orDash(const std::optional<QString> &text) { return text && !text->isEmpty() ? *text : dash; }

// The record stores the connection as a code, so the enum value is translated before comparing. A
// record without a code matches no kind and falls through to the last branch of the callers, the
// cloud one.
bool isConnect(const PrintInfo &info, PrinterConnectType type)
{
    return info.connectType && *info.connectType == PrinterCodes::code(type);
}

// A record without a print type is not thermal, so titles, paper width and test values treat it as
// a label printer.
bool isThermal(const PrintInfo &info) { return info.printType && *info.printType == PrinterCodes::code(DeviceType::thermal); }
} // namespace

PrinterTestPageLogic::PrinterTestPageLogic(QObject *parent) : QObject(parent) {}

void PrinterTestPageLogic::load()
{
    // fill() sets the flag even for an empty list, so a first load that found no printers is not
    // repeated either.
    if (_filled)
        return;
    fill(PrinterManager::instance().printInfoList());
}

void PrinterTestPageLogic::fill(const QList<PrintInfo> &printers)
{
    // fill() is public and may run again without load(), so the old rows have to go first or the
    // new ones would be added after them.
    for (auto &list : _lists)
        list.clear();
    // The chosen entries are copies, so clearing the lists alone would leave them behind and
    // selectedCount would still count them.
    _selected.clear();
    // The Column value is used directly as the array index (net 0, usb 1, builtIn 2, cloud 3), so
    // a new enumerator also needs columnCount and the titles in columns() extended.
    for (const PrintInfo &info : printers)
        _lists[int(columnOf(info))].append(PrinterInfoWrap{.selected = false, .info = info});
    _filled = true;
    Q_EMIT columnsChanged();
}

// Gives a pointer into the list itself, so that toggle() can change the row in place. It is good
// only until that list is next changed; indexes out of range give null.
PrinterInfoWrap *PrinterTestPageLogic::at(int column, int row)
{
    if (column < 0 || column >= columnCount || row < 0 || row >= _lists[column].size())
        return nullptr;
    return &_lists[column][row];
}

void PrinterTestPageLogic::toggle(int column, int row)
{
    PrinterInfoWrap *wrap = at(column, row);
    if (!wrap)
        return;
    wrap->selected = !wrap->selected;
    if (wrap->selected) {
        // The flag is flipped before the copy is taken, so entries in _selected carry selected =
        // true.
        _selected.append(*wrap);
    } else {
        // Entries are found by printer id, not by position: _selected keeps the order of choosing,
        // which need not be the order of the rows.
        const QString id = orDash(wrap->info.deviceId);
        _selected.removeIf([&id](const PrinterInfoWrap &w) { return orDash(w.info.deviceId) == id; });
    }
    Q_EMIT columnsChanged();
}

void PrinterTestPageLogic::testPrint(int column, int row)
{
    if (PrinterInfoWrap *wrap = at(column, row))
        PrinterTestPrint::testPrint(testParameter(wrap->info));
}

QVariantList PrinterTestPageLogic::columns() const
{
    // The order must follow the Column enum, because titles[c] is paired with _lists[c].
    static const QString titles[columnCount] = {QStringLiteral("网口打印机"), QStringLiteral("USB 打印机"),
                                                QStringLiteral("内置打印机"), QStringLiteral("云打印机")};
    QVariantList out;
    for (int c = 0; c < columnCount; ++c) {
        QVariantList rows;
        for (const PrinterInfoWrap &wrap : _lists[c])
            rows.append(QVariantMap{{QStringLiteral("title"), rowTitle(wrap.info)},
                                    {QStringLiteral("subtitle"), rowSubtitle(wrap.info)},
                                    {QStringLiteral("icon"), rowIcon(wrap.info)},
                                    {QStringLiteral("selected"), wrap.selected}});
        out.append(QVariantMap{{QStringLiteral("title"), titles[c]}, {QStringLiteral("rows"), rows}});
    }
    return out;
}

// The result depends on the connection code alone. Bluetooth shares the usb column; an unset or
// unlisted code ends in cloud.
PrinterTestPageLogic::Column PrinterTestPageLogic::columnOf(const PrintInfo &info)
{
    if (isConnect(info, PrinterConnectType::net))
        return Column::net;
    if (isConnect(info, PrinterConnectType::usb) || isConnect(info, PrinterConnectType::blue))
        return Column::usb;
    if (isConnect(info, PrinterConnectType::builtIn))
        return Column::builtIn;
    return Column::cloud;
}

PaperWidth PrinterTestPageLogic::paperWidthOf(const PrintInfo &info)
{
    // The second argument is true for printers that are not thermal, and a missing width is passed
    // as an empty string.
    return PrinterUtils::getPaperWidth(info.paperWidth.value_or(QString()), !isThermal(info));
}

QString PrinterTestPageLogic::paperWidthText(PaperWidth width)
{
    switch (width) {
    case PaperWidth::w58: return QStringLiteral("58mm");
    case PaperWidth::w76: return QStringLiteral("76mm");
    case PaperWidth::w80: return QStringLiteral("80mm");
    case PaperWidth::w40_30: return QStringLiteral("40*30mm");
    case PaperWidth::w40_60: return QStringLiteral("40*60mm");
    case PaperWidth::w50_40: return QStringLiteral("50*40mm");
    case PaperWidth::w40_50: return QStringLiteral("40*50mm");
    case PaperWidth::w50_30: return QStringLiteral("50*30mm");
    }
    // Reached only by a value outside the enumerators. With no default case in the switch, a
    // compiler can warn when a new width is not handled.
    return QStringLiteral("58mm");
}

// "ABCD1234" becomes "****1234". A key of four characters or fewer shows as "****" alone, since
// its last four characters would be the whole key.
QString PrinterTestPageLogic::maskedKey(const QString &key)
{
    constexpr int shown = 4;
    return QStringLiteral("****") + (key.size() > shown ? key.right(shown) : QString());
}

QString PrinterTestPageLogic::rowTitle(const PrintInfo &info)
{
    const QString type = isThermal(info) ? QStringLiteral("热敏") : QStringLiteral("标签");
    // A missing brand is looked up under the code "0".
    const QString brand = BrandTypeValue::_getName(PrinterUtils::getBrandType(info.brandType.value_or(QStringLiteral("0"))));
    return QStringLiteral("名称:") + orDash(info.deviceName) + QStringLiteral(" 类型:") + type + QStringLiteral(" \n品牌:") + brand
           + QStringLiteral(" 纸张宽度:") + paperWidthText(paperWidthOf(info)) + QStringLiteral(" ");
}

QString PrinterTestPageLogic::rowSubtitle(const PrintInfo &info)
{
    QString address;
    // Switching on the column rather than the connection code means Bluetooth printers show
    // windowsPrintId, as USB ones do.
    switch (columnOf(info)) {
    case Column::net: address = QStringLiteral("ip:") + orDash(info.deviceIp); break;
    case Column::usb: address = orDash(info.windowsPrintId); break;
    case Column::builtIn:
    case Column::cloud:
        address = QStringLiteral("key:") + (info.deviceKey && !info.deviceKey->isEmpty() ? maskedKey(*info.deviceKey) : dash);
        break;
    }
    return QStringLiteral("序列号:") + orDash(info.deviceSn) + QStringLiteral(" \n") + address + QStringLiteral(" ");
}

// Tests the connection code itself instead of columnOf(), because Bluetooth rows sit in the usb
// column but have their own icon.
QString PrinterTestPageLogic::rowIcon(const PrintInfo &info)
{
    if (isConnect(info, PrinterConnectType::net))
        return QStringLiteral("printer_network_interface_printer_icon");
    if (isConnect(info, PrinterConnectType::usb))
        return QStringLiteral("printer_usb_printer_icon");
    if (isConnect(info, PrinterConnectType::blue))
        return QStringLiteral("print_blue");
    if (isConnect(info, PrinterConnectType::builtIn))
        return QStringLiteral("printer_built_in_printer_icon");
    return QStringLiteral("printer_cloud_printer_icon");
}

// Unlike columnOf(), this keeps Bluetooth as a connection type of its own. Missing texts reach the
// test print as "--", not as empty strings.
PrinterTestParameter PrinterTestPageLogic::testParameter(const PrintInfo &info)
{
    PrinterTestParameter p;
    p.deviceType = isThermal(info) ? DeviceType::thermal : DeviceType::label;
    p.paperWidth = PrinterCodes::code(paperWidthOf(info));
    if (isConnect(info, PrinterConnectType::net))
        p.connectType = PrinterConnectType::net;
    else if (isConnect(info, PrinterConnectType::usb))
        p.connectType = PrinterConnectType::usb;
    else if (isConnect(info, PrinterConnectType::builtIn))
        p.connectType = PrinterConnectType::builtIn;
    else if (isConnect(info, PrinterConnectType::blue))
        p.connectType = PrinterConnectType::blue;
    else
        p.connectType = PrinterConnectType::cloud;
    p.deviceIp = orDash(info.deviceIp);
    p.vendorId = orDash(info.vendorId);
    p.productId = orDash(info.productId);
    p.windowsPrintName = orDash(info.windowsPrintId);
    p.deviceKey = orDash(info.deviceKey);
    p.deviceSn = orDash(info.deviceSn);
    p.deviceModel = orDash(info.deviceModel);
    p.deviceName = orDash(info.deviceName);
    // Brand, content type and multi-column are the same for every printer and are not read from
    // the record.
    p.brandType = PrinterCodes::code(BrandType::sm);
    // A record without layout settings prints with direction180 and no offset.
    p.direction = info.paperDirection.value_or(PrinterCodes::code(PaperDirection::direction180));
    p.offsetX = info.horizontal.value_or(0);
    p.offsetY = info.vertical.value_or(0);
    p.contentType = PrinterCodes::code(PrintContentType::text);
    p.multiColumn = PrinterCodes::code(MultiColumn::yes);
    return p;
}

#include "moc_printer_test_page_logic.cpp"

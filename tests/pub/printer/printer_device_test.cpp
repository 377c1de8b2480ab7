/*
 * Checks the small values that the printing code passes around: a device's JSON and log forms,
 * devices built from a printer's configuration, the decoding of code strings, and the worker
 * message. The JSON tests start from one filled-in sample, take a key away or change it, and look
 * at the default or error text that follows. The decoder tests show which value an unknown or
 * missing code falls back to. PrinterUtils is a shared instance whose errorMsg outlasts a check,
 * so a test that reads it has to clear it first.
 */
#include "pub/printer/command.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/ticket_util.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

namespace {

// The optional fields set here differ from the decoder's defaults: direction is "0" against "1",
// paperWidth "2" against "0", contentType "2" against "1", and the offsets are not 0. A key lost
// on the way through JSON therefore breaks the comparison instead of being hidden by its default.
PrinterDevice sample()
{
    PrinterDevice d;
    d.vendorId = 1155;
    d.productId = 22304;
    d.deviceIp = QStringLiteral("192.168.1.50");
    d.windowsPrintName = QStringLiteral("XP-80C");
    d.deviceSn = QStringLiteral("SN1");
    d.deviceId = QStringLiteral("dev-9");
    d.paperWidth = QStringLiteral("2");
    d.printType = QStringLiteral("0");
    d.connectType = QStringLiteral("1");
    d.direction = QStringLiteral("0");
    d.offsetX = 2;
    d.offsetY = 1;
    d.brandType = QStringLiteral("8");
    d.multiColumn = QStringLiteral("0");
    d.contentType = QStringLiteral("2");
    return d;
}

} // namespace

TEST(PrinterDevice, JsonKeepsEveryFieldInOrder)
{
    const PrinterDevice d = sample();
    // Compared as text, not as parsed JSON, so the order of the keys counts as well as their
    // values.
    EXPECT_EQ(printerDeviceToJson(d).toStdString(),
              R"({"vendorId":1155,"productId":22304,"deviceIp":"192.168.1.50","windowsPrintName":"XP-80C",)"
              R"("deviceSn":"SN1","deviceId":"dev-9","paperWidth":"2","isZDInnerPrinter":false,"printType":"0",)"
              R"("connectType":"1","direction":"0","offsetX":2,"offsetY":1,"brandType":"8","multiColumn":"0",)"
              R"("contentType":"2"})");
    EXPECT_EQ(printerDeviceFromJson(printerDeviceToJson(d)), d);

    PrinterDevice noBrand = d;
    noBrand.brandType.reset();
    // A device without a brand still writes the key, with null as its value, and null reads back
    // as no value. The set of keys is the same for both devices.
    EXPECT_TRUE(printerDeviceToJson(noBrand).contains(QStringLiteral("\"brandType\":null")));
    EXPECT_EQ(printerDeviceFromJson(printerDeviceToJson(noBrand)), noBrand);
}

TEST(PrinterDevice, DecodingAppliesDefaultsAndRequiresTheCoreKeys)
{
    const auto d = printerDeviceFromJson(QStringLiteral(
        R"({"vendorId":-1.7,"productId":3,"deviceIp":"","windowsPrintName":"","deviceId":"d","printType":"0","connectType":"1"})"));
    ASSERT_TRUE(d.has_value()) << d.error().toStdString();
    // A fraction is cut toward zero: -1.7 becomes -1, where rounding would give -2.
    EXPECT_EQ(d->vendorId, -1);
    EXPECT_EQ(d->direction, "1");
    EXPECT_EQ(d->multiColumn, "1");
    // Absent optional keys do not all become empty or zero: direction, multiColumn and contentType
    // get "1", paperWidth gets "0", and the brand stays without a value.
    EXPECT_EQ(d->contentType, "1");
    EXPECT_EQ(d->paperWidth, "0");
    EXPECT_EQ(d->offsetX, 0);
    EXPECT_FALSE(d->isZDInnerPrinter);
    EXPECT_FALSE(d->brandType.has_value());

    for (const char *missing : {"vendorId", "deviceIp", "deviceId", "printType", "connectType"}) {
        // Each pass takes a fresh copy of the sample, so exactly one key is missing at a time.
        auto j = sample().toJson();
        j.erase(missing);
        EXPECT_FALSE(PrinterDevice::fromJson(j).has_value()) << missing;
    }
    auto wrong = sample().toJson();
    // A number is not turned into text: 5 is refused rather than read as "5".
    wrong["deviceIp"] = 5;
    EXPECT_FALSE(PrinterDevice::fromJson(wrong).has_value());
    EXPECT_FALSE(printerDeviceFromJson(QStringLiteral("not json")).has_value());
}

TEST(PrinterDevice, DecodingErrorNamesTheKeyAndWhatItMustHold)
{
    // The worker sends this text back as the job's failure.
    const struct {
        const char *key;
        nlohmann::ordered_json value; // discarded: the key is removed
        bool remove;
        const char *error;
    } cases[] = {
        {"vendorId", nullptr, true, R"("vendorId" is missing or not a number)"},
        {"productId", "3", false, R"("productId" is missing or not a number)"},
        {"deviceIp", 5, false, R"("deviceIp" is missing or not a text)"},
        {"deviceId", nullptr, false, R"("deviceId" is missing or not a text)"},
        {"offsetX", "left", false, R"("offsetX" is not a number)"},
        {"direction", 1, false, R"("direction" is not a text)"},
    };
    for (const auto &c : cases) {
        auto j = sample().toJson();
        // Removal needs a flag of its own because null is itself a case: the row for deviceId
        // keeps the key and sets it to null, which counts as missing for a required key.
        if (c.remove)
            j.erase(c.key);
        else
            j[c.key] = c.value;
        const auto d = PrinterDevice::fromJson(j);
        // The test must stop if decoding succeeded, since error() may not be called on a result
        // that holds a value.
        ASSERT_FALSE(d.has_value()) << c.key;
        EXPECT_EQ(d.error(), QString::fromUtf8(c.error)) << c.key;
    }
    // An optional key that is null keeps its default.
    auto j = sample().toJson();
    j["offsetX"] = nullptr;
    j["direction"] = nullptr;
    const auto d = PrinterDevice::fromJson(j);
    ASSERT_TRUE(d.has_value()) << d.error().toStdString();
    EXPECT_EQ(d->offsetX, 0);
    EXPECT_EQ(d->direction, QStringLiteral("1"));
}

TEST(PrinterDevice, LogFormLeavesOutIdAndPaper)
{
    // Besides the id and the paper width, isZDInnerPrinter is left out too. The fields follow an
    // order of their own, with deviceSn ahead of windowsPrintName, unlike the JSON.
    EXPECT_EQ(sample().toString(),
              QStringLiteral("PrinterDevice{vendorId: 1155, productId: 22304, deviceIp: 192.168.1.50, deviceSn: SN1, "
                             "windowsPrintName: XP-80C, printType: 0, direction: 0, multiColumn: 0, contentType: 2, "
                             "brandType: 8, offsetX: 2, offsetY: 1, connectType: 1}"));
}

TEST(PrinterDevice, CreatorsFromThePrinterConfiguration)
{
    PrintInfo info;
    info.vendorId = QStringLiteral("1155");
    // Not a number, so the product id becomes -1 below while the readable vendor id is taken as
    // 1155.
    info.productId = QStringLiteral("abc");
    info.windowsPrintId = QStringLiteral("XP");
    info.connectType = QStringLiteral("2");
    info.deviceIp = QStringLiteral("10.0.0.9");
    info.paperDirection = std::nullopt;
    info.horizontal = 3;
    info.isMultiColumn = QString();
    info.contentType = std::nullopt;

    const auto job = PrinterDevice::fromPrintInfo(info);
    EXPECT_EQ(job.vendorId, 1155);
    EXPECT_EQ(job.productId, -1);
    EXPECT_EQ(job.connectType, "2");
    // A missing paper direction becomes an empty text here, not the decoder's default "1". The
    // empty isMultiColumn and the missing contentType, by contrast, both become "1".
    EXPECT_EQ(job.direction, "");
    EXPECT_EQ(job.offsetX, 3);
    EXPECT_EQ(job.multiColumn, "1");
    EXPECT_EQ(job.contentType, "1");
    EXPECT_EQ(job.paperWidth, "");

    // The network drawer's device has connect type "1" although the configuration says "2", and
    // fields that don't concern the network go back to neutral values: no USB ids, no Windows
    // name, the default direction.
    const auto net = PrinterDevice::forNetDrawer(info);
    EXPECT_EQ(net.connectType, "1");
    EXPECT_EQ(net.vendorId, -1);
    EXPECT_EQ(net.windowsPrintName, "");
    EXPECT_EQ(net.direction, "1");
    EXPECT_EQ(net.paperWidth, "0");

    const auto usb = PrinterDevice::forUsbDrawer(info);
    EXPECT_EQ(usb.connectType, "2");
    // The USB form drops the address in the configuration but keeps the Windows name and the
    // vendor id.
    EXPECT_EQ(usb.deviceIp, "");
    EXPECT_EQ(usb.windowsPrintName, "XP");
    EXPECT_EQ(usb.vendorId, 1155);
}

TEST(PrinterCodes, DecodersAndTextForms)
{
    EXPECT_EQ(PrinterUtils::getBrandType(QStringLiteral("5")), BrandType::qk);
    EXPECT_EQ(PrinterUtils::getBrandType(QStringLiteral("c")), BrandType::flyfish);
    EXPECT_EQ(PrinterUtils::getBrandType(QStringLiteral("8")), BrandType::sprt);
    // Unknown and missing codes never fail: no brand gives qk, connection "9" gives net, and paper
    // "x" gives w58, or w40_30 when the second argument is true.
    EXPECT_EQ(PrinterUtils::getBrandType(std::nullopt), BrandType::qk);
    EXPECT_EQ(PrinterUtils::getPrinterType(QStringLiteral("9")), PrinterConnectType::net);
    EXPECT_EQ(PrinterUtils::getPrinterType(QStringLiteral("4")), PrinterConnectType::blue);
    EXPECT_EQ(PrinterUtils::getPrinterType(QStringLiteral("0")), PrinterConnectType::cloud);
    EXPECT_EQ(PrinterUtils::getPaperWidth(QStringLiteral("x")), PaperWidth::w58);
    EXPECT_EQ(PrinterUtils::getPaperWidth(QStringLiteral("x"), true), PaperWidth::w40_30);
    EXPECT_EQ(PrinterUtils::getPaperWidth(QStringLiteral("7")), PaperWidth::w50_30);
    EXPECT_EQ(PrinterCodes::toString(PaperWidth::w40_60), "PaperWidth.w40_60");
    EXPECT_EQ(PrinterCodes::toString(TicketFontBold::bold), "TicketFontBold.bold");
    EXPECT_EQ(PrinterCodes::code(BrandType::flyfish), "c");
    EXPECT_EQ(BrandTypeValue::_getName(BrandType::zd), "print_ombrixPay");
    EXPECT_EQ(DeviceTypeValue::_getName(DeviceType::label), "print_label");
    EXPECT_EQ(PaperDirectionValue::_getName(PaperDirection::directionNormal), "print_direction_normal");

    EXPECT_TRUE(PrinterUtils::isNetPrinter(QStringLiteral("1")));
    EXPECT_FALSE(PrinterUtils::isNetPrinter(std::nullopt));
    EXPECT_TRUE(PrinterUtils::isUsbPrinter(QStringLiteral("2")));
    EXPECT_TRUE(PrinterUtils::isBluPrinter(QStringLiteral("4")));
    EXPECT_TRUE(PrinterUtils::isLabelPrinter(QStringLiteral("1")));
    // An empty print type is not taken as a receipt printer, so a caller can't treat
    // isReceiptPrinter as the opposite of isLabelPrinter.
    EXPECT_FALSE(PrinterUtils::isReceiptPrinter(QStringLiteral("")));
    EXPECT_TRUE(PrinterUtils::isPicPrint(QStringLiteral("2")));
}

TEST(PrinterUtilsChecks, AddressAndNameChecksOnlyRefuseEmptyValues)
{
    auto &u = PrinterUtils::instance();
    // The instance is shared by the whole process, so a message left by an earlier check would
    // make the isEmpty() test below fail.
    u.errorMsg.clear();
    // "abc" passes because only emptiness is checked here. Whether an address is a dotted quad is
    // decided by PrinterManager::isIpv4Literal.
    EXPECT_TRUE(u.verifyPrinterIp(QStringLiteral("abc")));
    EXPECT_TRUE(u.errorMsg.isEmpty());
    EXPECT_FALSE(u.verifyPrinterIp(QString()));
    EXPECT_EQ(u.errorMsg, "printerIPAddressException");
    EXPECT_FALSE(u.verifyWindowsPrinterInfo(std::nullopt));
    EXPECT_EQ(u.errorMsg, "windowsPrinterNameException");
}

TEST(PrinterUtilsChecks, SerialAndCashierBoundPrinters)
{
    // A serial that is already there is returned unchanged. One is generated only when it is
    // missing or empty, and then it consists of digits.
    EXPECT_EQ(PrinterUtils::generatorSN(QStringLiteral("anything"), QStringLiteral("SN-7")), "SN-7");
    const QString made = PrinterUtils::generatorSN(std::nullopt, QString());
    EXPECT_FALSE(made.isEmpty());
    for (QChar c : made)
        EXPECT_TRUE(c.isDigit());

    PrintInfo netOther;
    netOther.connectType = QStringLiteral("1");
    netOther.bindCashierId = QStringLiteral("other");
    PrintInfo usbOther;
    usbOther.connectType = QStringLiteral("2");
    usbOther.bindCashierId = QStringLiteral("other");
    PrintInfo bluMine;
    bluMine.connectType = QStringLiteral("4");
    bluMine.bindCashierId = QStringLiteral("me");
    PrintInfo builtInUnbound;
    builtInUnbound.connectType = QStringLiteral("3");
    // The network printer stays although it is bound to another cashier, and the Bluetooth one
    // stays because it is bound to "me". The USB printer of another cashier and the built-in one
    // without a binding are dropped. The order of the list is kept.
    const auto kept = PrinterUtils::getCurDeviceUsbAndBlueAndBuildInPrinter({netOther, usbOther, bluMine, builtInUnbound},
                                                                            QStringLiteral("me"));
    EXPECT_EQ(kept, (QList<PrintInfo>{netOther, bluMine}));
}

TEST(WorkerMessages, CommandLogFormAndCodeIndices)
{
    Command c{Codes::printResult, true, QStringLiteral("打印成功!"), std::nullopt};
    // A missing argument is written as null, and so is an invalid QVariant in the last check of
    // this test.
    EXPECT_EQ(c.toString(), QStringLiteral("_Command{code: Codes.printResult, arg0: true, arg1: 打印成功!, arg2: null}"));
    EXPECT_EQ(int(Codes::init), 0);
    EXPECT_EQ(int(Codes::rootIsolateToken), 3);
    // The command goes through a QVariant and comes back whole, its optional arguments included.
    const QVariant v = QVariant::fromValue(Command{Codes::sendData, QVariant(), QStringLiteral("{}"), QVariant(false)});
    EXPECT_EQ(v.value<Command>().code, Codes::sendData);
    EXPECT_EQ(v.value<Command>().toString(), "_Command{code: Codes.sendData, arg0: null, arg1: {}, arg2: false}");
}

TEST(TicketRules, NewSizeCodingIdsAndRowSize)
{
    for (const char *id : {"123456", "12345601", "12345602", "12345604", "12345607", "12345608", "12345609",
                           "12345610", "12345612", "12345613", "12345625", "12345626", "12345632", "12345633"})
        EXPECT_TRUE(TicketUtil::newTicketTemplate(id)) << id;
    // The whole id has to match: "1234560" is the beginning of several accepted ids and is
    // refused, as are neighbours such as "12345603".
    for (const char *id : {"", "12345603", "12345605", "12345624", "test", "1234560"})
        EXPECT_FALSE(TicketUtil::newTicketTemplate(id)) << id;
    EXPECT_EQ(TicketUtil::getRowPosTextSize(1, 1), 1);
    EXPECT_EQ(TicketUtil::getRowPosTextSize(2, 1), 2);
    EXPECT_EQ(TicketUtil::getRowPosTextSize(2, 2), 3);
    // The second argument counts only together with a first of 2: (2, 2) gives 3 where (2, 1)
    // gives 2, but (1, 2) stays at 1.
    EXPECT_EQ(TicketUtil::getRowPosTextSize(1, 2), 1);
}

TEST(PrinterHelpTest, BuiltInPrinterIsUnknownOnThisPlatform)
{
    EXPECT_FALSE(PrinterHelp::instance().getInnerPrinter().has_value());
    // waitFor turns the event loop until the coroutine ends, so the test can read its result like
    // that of a plain call.
    EXPECT_FALSE(QCoro::waitFor(PrinterHelp::instance().checkMTInnerPrint()));
}

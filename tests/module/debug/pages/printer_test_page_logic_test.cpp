/*
 * Checks how a printer record turns into what the printer test page shows and sends: its column,
 * icon, title, address line and test print parameter. These come from static functions on a single
 * PrintInfo, so most tests build records with the two helpers and run through tables. The choosing
 * of rows needs a filled logic object, because toggle names a row by its column and its place in
 * that column. The expected texts are Chinese, so the fixture sets that language before each test.
 */
#include "module/debug/pages/printer/printer_test_page_logic.h"

#include "intl/messages_controller.h"

#include <gtest/gtest.h>

namespace {
// A null argument leaves its field unset, which is not the same as "" for an empty text. The paper
// width table uses both.
PrintInfo printer(const char *connectType, const char *printType, const char *paperWidth)
{
    PrintInfo p;
    if (connectType)
        p.connectType = QString::fromLatin1(connectType);
    if (printType)
        p.printType = QString::fromLatin1(printType);
    if (paperWidth)
        p.paperWidth = QString::fromLatin1(paperWidth);
    return p;
}

// Fills the fields with values that differ from each other, so that two mixed-up fields show in a
// comparison. The id depends on the connection kind alone, so two printers of one kind share it,
// which the test of the chosen list relies on.
PrintInfo fullPrinter(const char *connectType)
{
    PrintInfo p = printer(connectType, "0", "2");
    p.deviceId = QStringLiteral("id-") + QString::fromLatin1(connectType);
    p.deviceName = QStringLiteral("Front");
    p.deviceSn = QStringLiteral("SN42");
    p.deviceIp = QStringLiteral("192.168.1.20");
    p.windowsPrintId = QStringLiteral("POS-80");
    p.deviceKey = QStringLiteral("secretkey9876");
    p.deviceModel = QStringLiteral("M1");
    p.vendorId = QStringLiteral("0416");
    p.productId = QStringLiteral("5011");
    p.brandType = QStringLiteral("9");
    p.paperDirection = QStringLiteral("0");
    p.horizontal = 3;
    p.vertical = -2;
    return p;
}

using Column = PrinterTestPageLogic::Column;
} // namespace

struct PrinterTestPageLogicTest : ::testing::Test {
    void SetUp() override { MessagesController::instance().applyLocale("zh", "CN"); }
};

// Each connection kind: its column, its icon, the address line and the test print's connection.
TEST_F(PrinterTestPageLogicTest, ConnectionKindDecidesColumnIconAddressAndTestConnection)
{
    struct Case {
        const char *connectType;
        Column column;
        const char *icon;
        const char *subtitle;
        PrinterConnectType connection;
    };
    // Kind "4" shares the USB column and address line but has its own icon and connection. Kind
    // "9" is unknown and is treated as a cloud printer. The address line shows the ip for network,
    // the print name for USB and "4", and the masked key for the others.
    const Case cases[] = {
        {"1", Column::net, "printer_network_interface_printer_icon", "序列号:SN42 \nip:192.168.1.20 ", PrinterConnectType::net},
        {"2", Column::usb, "printer_usb_printer_icon", "序列号:SN42 \nPOS-80 ", PrinterConnectType::usb},
        {"3", Column::builtIn, "printer_built_in_printer_icon", "序列号:SN42 \nkey:****9876 ", PrinterConnectType::builtIn},
        {"4", Column::usb, "print_blue", "序列号:SN42 \nPOS-80 ", PrinterConnectType::blue},
        {"0", Column::cloud, "printer_cloud_printer_icon", "序列号:SN42 \nkey:****9876 ", PrinterConnectType::cloud},
        {"9", Column::cloud, "printer_cloud_printer_icon", "序列号:SN42 \nkey:****9876 ", PrinterConnectType::cloud},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.connectType);
        const PrintInfo p = fullPrinter(c.connectType);
        EXPECT_EQ(PrinterTestPageLogic::columnOf(p), c.column);
        EXPECT_EQ(PrinterTestPageLogic::rowIcon(p), QString::fromLatin1(c.icon));
        // The address line holds Chinese text and is read as UTF-8; the icon names are plain
        // ASCII.
        EXPECT_EQ(PrinterTestPageLogic::rowSubtitle(p), QString::fromUtf8(c.subtitle));
        const PrinterTestParameter t = PrinterTestPageLogic::testParameter(p);
        EXPECT_EQ(t.connectType, c.connection);
        // The key goes to the printer whole; only the row hides it.
        EXPECT_EQ(t.deviceKey, "secretkey9876");
        EXPECT_EQ(t.deviceIp, "192.168.1.20");
        EXPECT_EQ(t.windowsPrintName, "POS-80");
        EXPECT_EQ(t.vendorId, "0416");
        EXPECT_EQ(t.productId, "5011");
        EXPECT_EQ(t.deviceSn, "SN42");
        EXPECT_EQ(t.deviceModel, "M1");
        EXPECT_EQ(t.deviceName, "Front");
        // The record says brand "9" and the parameter says "6", so the brand is translated on the
        // way and not copied.
        EXPECT_EQ(t.brandType, "6");
        EXPECT_EQ(t.direction, "0");
        EXPECT_EQ(t.offsetX, 3);
        EXPECT_EQ(t.offsetY, -2);
        // The record made by fullPrinter sets nothing for the content type or the columns, so
        // these two values come from testParameter itself.
        EXPECT_EQ(t.contentType, "1");
        EXPECT_EQ(t.multiColumn, "1");
        EXPECT_EQ(t.deviceType, DeviceType::thermal);
        EXPECT_EQ(t.paperWidth, "2");
    }
}

TEST_F(PrinterTestPageLogicTest, AbsentFieldsShowAndSendDashesAndDefaults)
{
    // Only the connection kind, the print type and the paper width are set; everything else is
    // left unset.
    const PrintInfo net = printer("1", "0", "0");
    EXPECT_EQ(PrinterTestPageLogic::rowSubtitle(net), QStringLiteral("序列号:-- \nip:-- "));
    EXPECT_EQ(PrinterTestPageLogic::rowSubtitle(printer("2", "0", "0")), QStringLiteral("序列号:-- \n-- "));
    EXPECT_EQ(PrinterTestPageLogic::rowSubtitle(printer("0", "0", "0")), QStringLiteral("序列号:-- \nkey:-- "));
    // No brand reads as brand "0".
    EXPECT_EQ(PrinterTestPageLogic::rowTitle(net),
              QStringLiteral("名称:-- 类型:热敏 \n品牌:") + BrandTypeValue::_getName(BrandType::qk) + QStringLiteral(" 纸张宽度:58mm "));
    const PrinterTestParameter t = PrinterTestPageLogic::testParameter(net);
    // An unset text is sent as "--" and not as an empty string, the same dashes the row shows.
    for (const QString &v : {t.deviceIp, t.vendorId, t.productId, t.windowsPrintName, t.deviceKey, t.deviceSn,
                             t.deviceModel, t.deviceName})
        EXPECT_EQ(v, "--");
    // The direction has a default of its own, "1", and the offsets fall back to 0.
    EXPECT_EQ(t.direction, "1");
    EXPECT_EQ(t.offsetX, 0);
    EXPECT_EQ(t.offsetY, 0);
}

// Every paper code shows its size; a code outside "0" to "7" falls back per printer type, on the
// row and in the test print.
TEST_F(PrinterTestPageLogicTest, PaperWidthTextsAndFallbackPerType)
{
    struct Case {
        const char *printType;
        const char *paperWidth;
        const char *text;
        const char *paperSize;
        DeviceType type;
    };
    // The text is what the row shows, the paper size is the code that is sent. Code "8" is out of
    // range: a thermal printer falls back to 58mm and code "0", a label printer to 40*30mm and
    // code "3". An unset or empty width does the same, and a record without a print type counts as
    // a label printer.
    const Case cases[] = {
        {"0", "0", "58mm", "0", DeviceType::thermal},    {"0", "1", "76mm", "1", DeviceType::thermal},
        {"0", "2", "80mm", "2", DeviceType::thermal},    {"1", "3", "40*30mm", "3", DeviceType::label},
        {"1", "4", "40*60mm", "4", DeviceType::label},   {"1", "5", "50*40mm", "5", DeviceType::label},
        {"1", "6", "40*50mm", "6", DeviceType::label},   {"1", "7", "50*30mm", "7", DeviceType::label},
        {"0", "8", "58mm", "0", DeviceType::thermal},    {"1", "8", "40*30mm", "3", DeviceType::label},
        {"0", nullptr, "58mm", "0", DeviceType::thermal}, {"1", "", "40*30mm", "3", DeviceType::label},
        {nullptr, "x", "40*30mm", "3", DeviceType::label},
    };
    for (const Case &c : cases) {
        // The dash stands in for a null pointer, which must not be turned into a std::string.
        SCOPED_TRACE(std::string(c.printType ? c.printType : "-") + "/" + (c.paperWidth ? c.paperWidth : "-"));
        const PrintInfo p = printer("1", c.printType, c.paperWidth);
        EXPECT_TRUE(PrinterTestPageLogic::rowTitle(p).endsWith(QStringLiteral(" 纸张宽度:") + QString::fromLatin1(c.text) + u' '));
        // Comparing the two truth values checks both directions: a thermal row has to say so, and
        // a label row must not.
        EXPECT_EQ(PrinterTestPageLogic::rowTitle(p).contains(QStringLiteral("类型:热敏")), c.type == DeviceType::thermal);
        const PrinterTestParameter t = PrinterTestPageLogic::testParameter(p);
        EXPECT_EQ(t.paperWidth, QString::fromLatin1(c.paperSize));
        EXPECT_EQ(t.deviceType, c.type);
    }
}

TEST_F(PrinterTestPageLogicTest, FillsColumnsInOrderAndTogglesTheChosenList)
{
    PrinterTestPageLogic logic;
    PrintInfo a = fullPrinter("1");
    PrintInfo b = fullPrinter("1");
    b.deviceName = QStringLiteral("Back");
    PrintInfo noId = fullPrinter("0");
    // A record without an id, to check that choosing and letting go also work when there is
    // nothing to compare.
    noId.deviceId.reset();
    // The kinds are mixed on purpose. Each column has to keep the order of the input, so "Back"
    // comes second among the network printers although others stand between the two.
    logic.fill({a, fullPrinter("2"), fullPrinter("4"), b, noId, fullPrinter("3")});
    ASSERT_EQ(logic.list(Column::net).size(), 2);
    EXPECT_EQ(logic.list(Column::net)[1].info.deviceName, "Back");
    ASSERT_EQ(logic.list(Column::usb).size(), 2);
    EXPECT_EQ(logic.list(Column::builtIn).size(), 1);
    EXPECT_EQ(logic.list(Column::cloud).size(), 1);
    const QVariantList columns = logic.columns();
    ASSERT_EQ(columns.size(), 4);
    // The columns stand in the order network, USB, built-in, cloud, and toggle below counts them
    // the same way: 0 is network and 3 is cloud.
    EXPECT_EQ(columns[0].toMap()[QStringLiteral("title")], QStringLiteral("网口打印机"));
    EXPECT_EQ(columns[3].toMap()[QStringLiteral("title")], QStringLiteral("云打印机"));

    logic.toggle(0, 0);
    logic.toggle(0, 1);
    EXPECT_EQ(logic.selectedCount(), 2);
    // Both network printers share one id: letting one go takes both out of the chosen list.
    logic.toggle(0, 0);
    EXPECT_EQ(logic.selectedCount(), 0);
    EXPECT_FALSE(logic.list(Column::net)[0].selected);
    // The mark belongs to the row and the chosen list goes by id, so the second row keeps its mark
    // while its entry leaves the list.
    EXPECT_TRUE(logic.list(Column::net)[1].selected);
    // Tapping twice leaves a row unchosen and out of the list.
    logic.toggle(3, 0);
    logic.toggle(3, 0);
    EXPECT_FALSE(logic.list(Column::cloud)[0].selected);
    EXPECT_EQ(logic.selectedCount(), 0);
    // Rows outside the lists are ignored.
    logic.toggle(2, 5);
    // The call above names a row that is not in its column; this one names a column beyond the
    // four.
    logic.toggle(7, 0);
    EXPECT_EQ(logic.selectedCount(), 0);
}

TEST_F(PrinterTestPageLogicTest, CloudKeyShowsOnlyItsLastFourCharacters)
{
    // Twelve characters leave the last four visible behind four stars. The number of stars is
    // fixed, so it does not tell how long the key is.
    EXPECT_EQ(PrinterTestPageLogic::maskedKey(QStringLiteral("abcdef123456")), "****3456");
    // With four characters or fewer the last four would be the whole key, so nothing of it is
    // shown.
    EXPECT_EQ(PrinterTestPageLogic::maskedKey(QStringLiteral("abcd")), "****");
    EXPECT_EQ(PrinterTestPageLogic::maskedKey(QStringLiteral("ab")), "****");
}

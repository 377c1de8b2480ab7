// The printer list's controller: the card texts, colours and test print values of a record.

#include "intl/messages.h"
#include "module/config_manager/print_manager_logic.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/res/theme.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

using Json = nlohmann::ordered_json;

// Looks the text up at the moment of the call, so Messages::install() must have run before a table
// that uses it is built.
QString t(const char *key) { return Messages::text(key); }

// A record that cannot be parsed is reported as a failure and replaced by an empty one, so the
// caller never reads an optional without a value.
PrintInfo record(const Json &json)
{
    auto info = PrintInfo::fromJson(json);
    EXPECT_TRUE(info.has_value());
    return info.value_or(PrintInfo{});
}

// Keeps only the texts of the lines; their grey flag is checked separately.
QStringList lineTexts(const PrintInfo &info)
{
    QStringList out;
    for (const PrinterDescriptionLine &line : PrintManagerLogic::getStallNameList(info))
        out << line.text;
    return out;
}

} // namespace

TEST(PrintManagerLabels, DescriptionLinesOfACard)
{
    Messages::install();
    struct Case {
        const char *what;
        Json printer;
        QStringList lines;
    };
    // The first line joins connection, brand and paper with slashes. An unknown part stays as an
    // empty text, so a record without codes gives "//", while a built-in printer skips its brand
    // even when one is stored. Stall lines follow in the order cashier, kitchen, label, and the
    // address comes last.
    const Case cases[] = {
        {"built-in: connection and paper only", {{"connectType", "3"}, {"brandType", "4"}, {"paperWidth", "0"}},
         {t("print_builtIn") + "/58mm"}},
        {"cloud xpYun 80mm", {{"connectType", "0"}, {"brandType", "4"}, {"paperWidth", "2"}},
         {t("print_cloudPrinting") + "/" + t("print_xpYun") + "/80mm"}},
        {"unlisted brand and paper 1 leave empty texts between the slashes",
         {{"connectType", "1"}, {"brandType", "5"}, {"paperWidth", "1"}},
         {t("print_ethernetConnection") + "//"}},
        {"no codes at all", Json::object(), {QStringLiteral("//")}},
        {"three stall lines and the address",
         {{"connectType", "1"}, {"brandType", "9"}, {"paperWidth", "3"}, {"deviceIp", "10.0.0.7"},
          {"cashierStallList", {"前台", "吧台"}}, {"kitchenStallList", {"热菜"}}, {"labelStallList", {"奶茶"}}},
         {t("print_ethernetConnection") + "/" + t("print_jiabo") + "/40*30mm",
          t("print_slotCashier") + ":前台, 吧台", t("print_slotKitchen") + ":热菜", t("print_slotLabel") + ":奶茶",
          QStringLiteral("IP:10.0.0.7")}},
        {"empty lists and an empty address add nothing",
         {{"connectType", "2"}, {"brandType", "c"}, {"paperWidth", "7"}, {"deviceIp", ""}, {"kitchenStallList", Json::array()}},
         {t("print_usbConnection") + "/" + t("print_flyFish") + "/50*30mm"}},
    };
    // Comparing whole lists also fails on an extra line, which is how the empty stall list and
    // empty address are shown to add nothing.
    for (const Case &c : cases)
        EXPECT_EQ(lineTexts(record(c.printer)), c.lines) << c.what;
    const auto lines = PrintManagerLogic::getStallNameList(record({{"connectType", "1"}, {"deviceIp", "1.2.3.4"}}));
    // Must stop the test when it fails, because both lines are read by index next.
    ASSERT_EQ(lines.size(), 2);
    // Only the address stands out: the connection line is grey, the IP line is not.
    EXPECT_TRUE(lines[0].grey);
    EXPECT_FALSE(lines[1].grey);
}

TEST(PrintManagerLabels, StatusTextsCornerTagsAndPictures)
{
    Messages::install();
    struct Case {
        Json printer;
        // The text for the action offered, not the current state: status "1" offers to stop the
        // printer and "2" to start it.
        QString button;
        QString corner;
        QColor colour;
    };
    // For status "1" the colour follows connectStatus, while the corner text stays the same.
    // Status "2" is grey. A status of "3" and a missing one are treated alike: the button says
    // deleted, but the corner text and colour are those of a started, connected printer.
    const Case cases[] = {
        {{{"status", "1"}, {"connectStatus", "1"}}, t("tingYong"), t("print_start"), Theme::positiveGrass()},
        {{{"status", "1"}, {"connectStatus", "0"}}, t("tingYong"), t("print_start"), Theme::negativeBright()},
        {{{"status", "2"}, {"connectStatus", "0"}}, t("qiYong"), t("print_deactivated"), Theme::disabledGrey()},
        {{{"status", "3"}}, t("print_deleted"), t("print_start"), Theme::positiveGrass()},
        {Json::object(), t("print_deleted"), t("print_start"), Theme::positiveGrass()},
    };
    for (const Case &c : cases) {
        const PrintInfo info = record(c.printer);
        EXPECT_EQ(PrintManagerLogic::getStatusDes(info.status), c.button) << c.printer.dump();
        EXPECT_EQ(PrintManagerLogic::getPrinterConnectDes(info), c.corner) << c.printer.dump();
        EXPECT_EQ(PrintManagerLogic::getPrinterConnectColor(info), c.colour) << c.printer.dump();
    }
    EXPECT_EQ(PrintManagerLogic::toggledStatus(QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_EQ(PrintManagerLogic::toggledStatus(QStringLiteral("2")), QStringLiteral("1"));
    // Only "1" and "2" swap; another status comes back unchanged, so toggling cannot revive a
    // deleted printer.
    EXPECT_EQ(PrintManagerLogic::toggledStatus(QStringLiteral("3")), QStringLiteral("3"));
    EXPECT_EQ(PrintManagerLogic::getConnectTypeImage(QStringLiteral("4")), QStringLiteral("assets/images/print_blue.png"));
    // An unlisted code and a missing one share the same fallback picture.
    EXPECT_EQ(PrintManagerLogic::getConnectTypeImage(QStringLiteral("7")),
              QStringLiteral("assets/images/printer_unknown_printer_icon.png"));
    EXPECT_EQ(PrintManagerLogic::getConnectTypeImage(std::nullopt),
              QStringLiteral("assets/images/printer_unknown_printer_icon.png"));
    EXPECT_EQ(PrintManagerLogic::getBrandTypeString(QStringLiteral("a")), t("print_xpNormal"));
    // An unlisted brand gives an empty text and not a fallback name, which is where the empty part
    // between the slashes comes from.
    EXPECT_EQ(PrintManagerLogic::getBrandTypeString(QStringLiteral("b")), QString());
}

TEST(PrintManagerLabels, TestPrintParameterIgnoresTheStoredDirectionAndOffsets)
{
    // Direction and offsets are stored with values that differ from the expected ones, "0" against
    // "1", 12 and 5 against 0, so copying them by mistake would show.
    const PrintInfo label = record({{"connectType", "1"}, {"printType", "1"}, {"paperWidth", "3"}, {"deviceIp", "10.0.0.9"},
                                    {"paperDirection", "0"}, {"horizontal", 12}, {"vertical", 5}, {"brandType", "9"},
                                    {"vendorId", "1137"}, {"contentType", "2"}});
    const PrinterTestParameter p = PrintManagerLogic::testParameter(label);
    EXPECT_EQ(p.deviceType, DeviceType::label);
    EXPECT_EQ(p.connectType, PrinterConnectType::net);
    EXPECT_EQ(p.paperWidth, QStringLiteral("3"));
    EXPECT_EQ(p.deviceIp, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(p.vendorId, QStringLiteral("1137"));
    // The stored vendorId is passed on as text in its own field; the numeric USB id keeps -1 and
    // is not derived from it.
    EXPECT_EQ(p.usbVendorId, -1);
    EXPECT_EQ(p.direction, QStringLiteral("1"));
    EXPECT_EQ(p.offsetX, 0);
    EXPECT_EQ(p.offsetY, 0);
    EXPECT_EQ(p.contentType, QStringLiteral("2"));
    EXPECT_EQ(p.multiColumn, QStringLiteral("1"));
    EXPECT_EQ(p.brandType, QStringLiteral("9"));
    // A record with only a connection shows the defaults: without a printType the device is
    // thermal, and without a contentType it is "1".
    const PrinterTestParameter receipt = PrintManagerLogic::testParameter(record({{"connectType", "0"}}));
    EXPECT_EQ(receipt.deviceType, DeviceType::thermal);
    EXPECT_EQ(receipt.connectType, PrinterConnectType::cloud);
    EXPECT_EQ(receipt.contentType, QStringLiteral("1"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PrintManagerLabels);

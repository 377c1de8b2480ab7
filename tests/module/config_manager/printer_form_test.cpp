// The printer forms' shared rules (the paged chip row, the stall rows) and the network printer
// form state: fallbacks of the choices, the address checks, loading, merging and resetting.

#include "intl/messages.h"
#include "module/config_manager/printer_form_notifiers.h"
#include "module/config_manager/printer_form_rules.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Builds a stall with just the parts a case needs. The area and ticket lists are assigned when
// names are given and otherwise stay as StallInfo starts them, and a type of std::nullopt leaves
// the stall without a kind. Rows and filters treat such stalls in their own way, so the cases
// below need all of these shapes.
StallInfo stall(const char *id, std::optional<QString> type, QStringList areas = {}, QStringList tickets = {})
{
    StallInfo s;
    s.stallId = QString::fromLatin1(id);
    s.stallName = QStringLiteral("name-") + QString::fromLatin1(id);
    s.stallType = type;
    if (!areas.isEmpty()) {
        QList<list_stall::AreaInfos> list;
        for (const QString &a : areas) {
            list_stall::AreaInfos area;
            area.areaName = a;
            list << area;
        }
        s.areaInfos = list;
    }
    if (!tickets.isEmpty()) {
        QList<list_stall::TicketInfos> list;
        for (const QString &t : tickets) {
            list_stall::TicketInfos ticket;
            ticket.ticketName = t;
            list << ticket;
        }
        s.ticketMaps = list;
    }
    return s;
}

QString tr(const char *key) { return Messages::text(key); }

// One instance serves the whole process, so values set by one case are still there when the next
// one starts. A case has to set the choices it depends on before it reads the ones that follow
// from them.
PrinterFormProviders &form() { return PrinterFormProviders::instance(); }

} // namespace

// The calls on each rule build on one another, because the object remembers its page:
// initialOffset, back and forward all move it, and page() shows where it stands. The offsets are
// in steps of 92. With seven options the last stop is 276, three steps, and with eight it is 368,
// four steps. A std::nullopt means the row does not have to scroll.
TEST(PrinterFormRules, PageTurnOffsets)
{
    // Seven options with the fifth chosen: the row opens on page 1 at 92; forward from page 0
    // goes to 276 and then nowhere.
    PageTurnRule seven(7);
    EXPECT_EQ(seven.pageCount(), 2);
    EXPECT_EQ(seven.initialOffset(4), std::optional<double>(92));
    EXPECT_EQ(seven.page(), 1);
    EXPECT_EQ(seven.back(), 0);
    EXPECT_EQ(seven.page(), 0);
    EXPECT_EQ(seven.forward(), std::optional<double>(276));
    EXPECT_EQ(seven.forward(), std::nullopt);

    PageTurnRule six(6);
    EXPECT_EQ(six.initialOffset(5), std::optional<double>(184));
    EXPECT_EQ(six.back(), 0);
    EXPECT_EQ(six.page(), 0);

    PageTurnRule eight(8);
    // The second option is already in view on the first page, so opening needs no scroll. The page
    // stays at the start, which is why the following forward still has somewhere to go.
    EXPECT_EQ(eight.initialOffset(1), std::nullopt);
    EXPECT_EQ(eight.forward(), std::optional<double>(368));
    EXPECT_EQ(eight.forward(), std::nullopt);

    // Twelve options: back from page 2 steps one page, not to the start.
    PageTurnRule twelve(12);
    // Index 9 opens the row at 356 + 184 = 540. The step back then lands on 368, the same offset
    // that forward gives with eight options, and leaves page 1 as the current one.
    EXPECT_EQ(twelve.initialOffset(9), std::optional<double>(356 + 92 * 2));
    EXPECT_EQ(twelve.back(), 368);
    EXPECT_EQ(twelve.page(), 1);
}

TEST(PrinterFormRules, StallRowsGroupByTypeCashierFirstAndMarkTheChosen)
{
    Messages::install();
    // The kitchen stall comes first on purpose, so that the cashier stalls can lead the result
    // only if the rules sort them there. c2 has no type and is grouped with the cashier stalls.
    QList<StallInfo> stalls = {stall("k1", QStringLiteral("1"), {QStringLiteral("大厅"), QStringLiteral("包间")}),
                               stall("c1", QStringLiteral("0"), {}, {QStringLiteral("结账单"), QStringLiteral("点菜单")}),
                               stall("l1", QStringLiteral("2")), stall("c2", std::nullopt)};
    const auto rows = PrinterChoiceStallRules::transformDataItems(stalls, {QStringLiteral("l1"), QStringLiteral("gone"),
                                                                            QStringLiteral("c2")});
    // The host's list is sorted too.
    EXPECT_EQ(stalls[0].stallId, QStringLiteral("c1"));
    // Flattens the rows into one list: a header becomes its title, a stall its id, and a chosen
    // stall gets a star. A single comparison then covers grouping, order and selection. The chosen
    // id "gone" matches no stall and so produces no row.
    QStringList shape;
    for (const auto &row : rows)
        shape << (row.isHeader ? row.groupTitle : row.stallId + (row.isSelected ? "*" : ""));
    EXPECT_EQ(shape, (QStringList{tr("print_cashierSlot"), "c1", "c2*", tr("print_kitchenSlot"), "k1",
                                  tr("print_labelSlot"), "l1*"}));
    // Row 0 is the cashier header, so rows 1 and 2 are c1 and c2, and row 4 is k1 after the
    // kitchen header. A stall without areas shows the text for all regions, while one without
    // tickets shows an empty text. Several names are joined with a slash.
    EXPECT_EQ(rows[1].areaText, tr("print_allRegions"));
    EXPECT_EQ(rows[1].ticketText, QStringLiteral("结账单/点菜单"));
    EXPECT_EQ(rows[2].ticketText, QString());
    EXPECT_EQ(rows[4].areaText, QStringLiteral("大厅/包间"));
    // The ids come back in row order, not in the order they were chosen: l1 was passed first but
    // c2 is listed first. The unknown id is dropped here as well.
    EXPECT_EQ(PrinterChoiceStallRules::getList(rows), (QStringList{"c2", "l1"}));
}

TEST(PrinterFormState, AddressChecksAndParts)
{
    struct Case {
        const char *ip;
        bool valid;
        int parts;
    };
    const Case cases[] = {{"10.0.00.7", true, 4},      {"::1", true, 0},         {"192.168.001.010", true, 4},
                          {"192.168.1.100", true, 4},  {"10.0.0.300", false, 4}, {"10.0..7", false, 4},
                          {"192.168.1", false, 0},     {"", false, 0},           {"...", false, 4},
                          {"1.2.3.4.5", false, 0},     {"a.b.c.d", false, 4},    {"1234.1.1.1", false, 4}};
    for (const Case &c : cases) {
        EXPECT_EQ(NetPrinterIpNotifier::isValid(QString::fromLatin1(c.ip)), c.valid) << c.ip;
        EXPECT_EQ(NetPrinterIpNotifier::getIpPartList(QString::fromLatin1(c.ip)).size(), c.parts) << c.ip;
    }
}

TEST(PrinterFormState, ChoicesFallBackAndFollowEachOther)
{
    Messages::install();
    PrinterFormProviders &f = form();
    // An unmatched code or name does not keep the earlier choice but selects qk. The brand is
    // moved to xynomrl before the unmatched name is tried, so that this change can be seen.
    f.printerBrandProviders.changeBrandByValue(QStringLiteral("9"));
    EXPECT_EQ(f.printerBrandProviders.state(), BrandType::qk);
    f.printerBrandProviders.changeBrandByValue(QStringLiteral("a"));
    EXPECT_EQ(f.printerBrandProviders.state(), BrandType::xynomrl);
    f.printerBrandProviders.changeBrandByName(tr("print_jiabo")); // not offered here
    EXPECT_EQ(f.printerBrandProviders.state(), BrandType::qk);
    EXPECT_EQ(PrinterBrandNotifier::getBrandList().size(), 5);

    // The printer type has to be set before the width, because the type decides which widths the
    // code can stand for. Under type 0 the code 1 reads as w58. After the switch to label the list
    // holds label sizes, and code 0 ends at the first of them, w40_30.
    f.printerTypeProviders.changeTypeByValue(QStringLiteral("0"));
    f.printerPaperWithProviders.changePaperWithByValue(QStringLiteral("1"));
    EXPECT_EQ(f.printerPaperWithProviders.state(), PaperWidth::w58);
    f.printerTypeProviders.changeTypeByName(tr("print_label"));
    EXPECT_EQ(f.printerPaperWithProviders.getPaperWithList(),
              (QStringList{"40*30mm", "40*50mm", "40*60mm", "50*30mm", "50*40mm"}));
    f.printerPaperWithProviders.changePaperWithByValue(QStringLiteral("0"));
    EXPECT_EQ(f.printerPaperWithProviders.state(), PaperWidth::w40_30);

    // Choosing pictures by name turns multi-column printing on, even though it was just set to no.
    // Choosing text leaves it alone. Setting the content by its code also leaves it alone, so a
    // multi-column value set beforehand survives.
    f.printerMultiColumnProvider.changeMultiColumnByValue(QStringLiteral("0"));
    f.printerContentTypeProviders.changeTextOrPicByName(tr("print_text_content"));
    EXPECT_EQ(f.printerMultiColumnProvider.state(), MultiColumn::no);
    f.printerContentTypeProviders.changeTextOrPicByName(tr("print_pic_content"));
    EXPECT_EQ(f.printerMultiColumnProvider.state(), MultiColumn::yes);
    f.printerMultiColumnProvider.changeMultiColumnByValue(QStringLiteral("0"));
    f.printerContentTypeProviders.changeTextOrPicByValue(QStringLiteral("2"));
    EXPECT_EQ(f.printerMultiColumnProvider.state(), MultiColumn::no);

    // Here code 1 turns the paper, while 0, an empty code and 2 all mean the normal direction.
    // PrinterPageForm differs: it reads an unknown code such as 7 as turned.
    for (const char *code : {"0", "", "2"}) {
        f.printerPaperDirectionProviders.changePaperDirectionByValue(QString::fromLatin1(code));
        EXPECT_EQ(f.printerPaperDirectionProviders.state(), PaperDirection::directionNormal) << code;
    }
    f.printerPaperDirectionProviders.changePaperDirectionByValue(QStringLiteral("1"));
    EXPECT_EQ(f.printerPaperDirectionProviders.state(), PaperDirection::direction180);

    // The name is not trimmed before the check, so a single space counts as a name.
    f.printerNameProviders.setState(QStringLiteral(" "));
    EXPECT_FALSE(f.printerNameProviders.isEmpty());

    StallInfo untyped = stall("u", std::nullopt);
    // The state keeps all three stalls, and getStallIdList filters them by the current printer
    // type at each call. Type 0 gets the untyped and the kitchen stall, and type 1 gets the label
    // stall alone.
    f.printerStallListProviders.setState({untyped, stall("l", QStringLiteral("2")), stall("k", QStringLiteral("1"))});
    f.printerTypeProviders.changeTypeByValue(QStringLiteral("0"));
    EXPECT_EQ(f.printerStallListProviders.getStallIdList().size(), 2);
    f.printerTypeProviders.changeTypeByValue(QStringLiteral("1"));
    ASSERT_EQ(f.printerStallListProviders.getStallIdList().size(), 1);
    EXPECT_EQ(f.printerStallListProviders.getStallIdList()[0].stallId, QStringLiteral("l"));
}

TEST(PrinterFormState, LoadingMergingAndResetting)
{
    Messages::install();
    PrinterFormProviders &f = form();
    int changes = 0;
    QObject::connect(&f, &PrinterFormProviders::changed, [&] { ++changes; });
    // Stands for the shop's own stalls, which are separate from the ids stored with the printer.
    // Resetting the form must leave this one entry in place.
    f.printerStallListProviders.setState({stall("s1", QStringLiteral("0"))});

    PrintInfo stored;
    stored.deviceId = QStringLiteral("n1");
    stored.deviceName = QStringLiteral("后厨");
    stored.deviceIp = QStringLiteral("10.0.0.7");
    stored.printType = QStringLiteral("1");
    stored.paperWidth = QStringLiteral("0"); // not a label width
    stored.brandType = QStringLiteral("9");
    stored.paperDirection = QStringLiteral("1");
    stored.horizontal = -3;
    stored.deviceSn = QStringLiteral("SN1");
    stored.status = QStringLiteral("1");
    // Of the three entries just the first has a usable id. The empty and the missing one are
    // skipped on loading, so the chosen ids end up as s1 alone.
    stored.stallList = QList<StallList>{{QStringLiteral("s1"), QStringLiteral("a")}, {QStringLiteral(""), {}},
                                        {std::nullopt, QStringLiteral("b")}};
    // Spreads the record over the single form fields and marks the form as editing. Fields the
    // record leaves out get defaults: multi-column on, text content and a vertical offset of 0.
    f.printerEditeProviders.updatePrintInfo(stored);
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(f.isPrinterEditeProvider.state());
    EXPECT_EQ(f.netPrinterIpProviders.state(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(f.printerTypeProviders.state(), DeviceType::label);
    EXPECT_EQ(f.printerPaperWithProviders.state(), PaperWidth::w40_30);
    EXPECT_EQ(f.printerBrandProviders.state(), BrandType::qk);
    EXPECT_EQ(f.printerMultiColumnProvider.state(), MultiColumn::yes);
    EXPECT_EQ(f.printerContentTypeProviders.state(), PrintContentType::text);
    EXPECT_EQ(f.printerPaperDirectionProviders.state(), PaperDirection::direction180);
    EXPECT_EQ(f.printerOffsetXProviders.state(), -3);
    EXPECT_EQ(f.printerOffsetYProviders.state(), 0);
    EXPECT_EQ(f.printerStallIdProviders.state(), QStringList{"s1"});

    f.printerNameProviders.setState(QStringLiteral("标签机"));
    // The merge lays the form's values over the loaded record. The new name replaces the old one,
    // the width is saved as code 3 because w40_30 took the place of the stored 0, and the serial
    // number is carried over unchanged.
    const PrintInfo merged = f.printerEditeProviders.getUpdatePrinterInfo();
    EXPECT_EQ(merged.deviceName, QStringLiteral("标签机"));
    EXPECT_EQ(merged.brandType, QStringLiteral("0")); // brand 9 is saved as the house brand
    EXPECT_EQ(merged.paperWidth, QStringLiteral("3"));
    EXPECT_EQ(merged.paperDirection, QStringLiteral("1"));
    EXPECT_EQ(merged.horizontal, -3);
    EXPECT_EQ(merged.deviceSn, QStringLiteral("SN1"));
    EXPECT_EQ(merged.isMultiColumn, QStringLiteral("1"));
    // Changes the status inside the edit record, with no form field involved.
    f.printerEditeProviders.updatePrinterState(QStringLiteral("2"));
    EXPECT_EQ(f.printerEditeProviders.state().status, QStringLiteral("2"));

    // The form goes back to the values for adding a printer. Since the record keeps its deviceId,
    // isPrinterEditeProvider is what tells editing from adding, not an empty record.
    f.printerEditeProviders.reset();
    EXPECT_FALSE(f.isPrinterEditeProvider.state());
    EXPECT_TRUE(f.netPrinterIpProviders.state().isEmpty());
    EXPECT_TRUE(f.printerNameProviders.isEmpty());
    EXPECT_EQ(f.printerTypeProviders.state(), DeviceType::thermal);
    EXPECT_EQ(f.printerPaperWithProviders.state(), PaperWidth::w58);
    EXPECT_EQ(f.printerPaperDirectionProviders.state(), PaperDirection::directionNormal);
    EXPECT_EQ(f.printerOffsetXProviders.state(), 0);
    EXPECT_TRUE(f.printerStallIdProviders.state().isEmpty());
    // The shop's stalls and the edit record stay.
    EXPECT_EQ(f.printerStallListProviders.state().size(), 1);
    EXPECT_EQ(f.printerEditeProviders.state().deviceId, QStringLiteral("n1"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PrinterFormState);

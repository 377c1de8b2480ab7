// The printer pages' form (loading a stored printer, the stalls split by type) and the USB
// listing's filter.

#include "intl/messages.h"
#include "module/config_manager/add_usb_printer_logic.h"
#include "module/config_manager/printer_page_logic.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

PrintInfo stored(std::optional<QString> printType, std::optional<QString> width)
{
    PrintInfo p;
    p.printType = std::move(printType);
    p.paperWidth = std::move(width);
    return p;
}

// Builds one entry of a USB listing. A null id or serial number leaves its key out of the map
// altogether, which is not the same as an empty value.
QVariantMap device(const char *vid, const char *pid, const char *name, const char *sn = "SN")
{
    QVariantMap m{{QStringLiteral("name"), QString::fromLatin1(name)}};
    if (vid)
        m.insert(QStringLiteral("vendorId"), QString::fromLatin1(vid));
    if (pid)
        m.insert(QStringLiteral("productId"), QString::fromLatin1(pid));
    if (sn)
        m.insert(QStringLiteral("deviceSn"), QString::fromLatin1(sn));
    return m;
}

} // namespace

TEST(PrinterPageForm, OnlyTheStoredTypeStartsFromTheStoredWidth)
{
    struct Case {
        std::optional<QString> printType, width;
        DeviceType type;
        PaperWidth receipt, label;
    };
    // A stored width goes to the width of the stored type, and the other type keeps its default.
    // Type 1 with code 5 gives a label width of w50_40, while the receipt width stays w58. Without
    // a stored type the printer counts as thermal.
    const Case cases[] = {
        {std::nullopt, std::nullopt, DeviceType::thermal, PaperWidth::w58, PaperWidth::w40_30},
        {QStringLiteral("0"), QStringLiteral("2"), DeviceType::thermal, PaperWidth::w80, PaperWidth::w40_30},
        {QStringLiteral("1"), QStringLiteral("5"), DeviceType::label, PaperWidth::w58, PaperWidth::w50_40},
        {QStringLiteral("1"), std::nullopt, DeviceType::label, PaperWidth::w58, PaperWidth::w40_30},
    };
    for (const Case &c : cases) {
        // A new form for each case keeps one case's widths from passing as the defaults of the
        // next.
        PrinterPageForm form;
        form.load(stored(c.printType, c.width));
        EXPECT_EQ(form.deviceType, c.type) << c.width.value_or("-").toStdString();
        EXPECT_EQ(form.receiptPaperWidth, c.receipt) << c.width.value_or("-").toStdString();
        EXPECT_EQ(form.labelPaperWidth, c.label) << c.width.value_or("-").toStdString();
    }
}

TEST(PrinterPageForm, StoredLayoutCodesReadAsTheirValues)
{
    struct Case {
        std::optional<QString> direction, column, content;
        PaperDirection d;
        MultiColumn m;
        PrintContentType t;
    };
    // A missing code gives the default: normal direction, multi-column on, text. An unknown code
    // falls to the other side, so 7 reads as turned, x as no multi-column and 9 as pictures. An
    // empty direction counts as missing.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, PaperDirection::directionNormal, MultiColumn::yes, PrintContentType::text},
        {QString(), QStringLiteral("1"), QStringLiteral("1"), PaperDirection::directionNormal, MultiColumn::yes,
         PrintContentType::text},
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), PaperDirection::directionNormal, MultiColumn::no,
         PrintContentType::pic},
        {QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("9"), PaperDirection::direction180, MultiColumn::no,
         PrintContentType::pic},
    };
    for (const Case &c : cases) {
        PrintInfo p;
        p.paperDirection = c.direction;
        p.isMultiColumn = c.column;
        p.contentType = c.content;
        PrinterPageForm form;
        form.load(p);
        EXPECT_EQ(form.paperDirection, c.d);
        EXPECT_EQ(form.multiColumn, c.m);
        EXPECT_EQ(form.contentType, c.t);
    }
}

TEST(PrinterPageForm, StoredStallsGoToTheStoredTypeAndShopStallsSplitByKind)
{
    PrintInfo p = stored(QStringLiteral("1"), QStringLiteral("3"));
    // The middle entry has no id and must not show up among the chosen stalls.
    StallList a, unnamed, b;
    a.stallId = QStringLiteral("a");
    b.stallId = QStringLiteral("b");
    p.stallList = QList<StallList>{a, unnamed, b};
    PrinterPageForm form;
    // Left over from an earlier printer. Loading a label printer has to clear the receipt choice
    // too, or the old id would stay chosen.
    form.receiptStallIds = {QStringLiteral("old")};
    form.load(p);
    EXPECT_EQ(form.labelStallIds, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(form.receiptStallIds.isEmpty());

    QList<StallInfo> shop(3);
    shop[0].stallId = QStringLiteral("k");
    shop[0].stallType = QStringLiteral("1");
    shop[1].stallId = QStringLiteral("l");
    shop[1].stallType = QStringLiteral("2");
    shop[2].stallId = QStringLiteral("none"); // no kind counts as a receipt stall
    // The split goes by the kind of each stall, whatever the printer's type is. The type matters
    // later, when stallList() picks one of the two lists, so load() has to run before that call
    // for the label list to be returned.
    form.takeStalls(shop);
    ASSERT_EQ(form.labelStallList.size(), 1);
    EXPECT_EQ(form.labelStallList[0].stallId, QStringLiteral("l"));
    ASSERT_EQ(form.receiptStallList.size(), 2);
    EXPECT_EQ(form.receiptStallList[1].stallId, QStringLiteral("none"));
    EXPECT_EQ(form.stallList().size(), 1); // the label list, the printer being a label printer
}

TEST(AddUsbPrinterLogic, TheRegistersOwnDevicesAreNeverListed)
{
    // One matching id is enough to leave a device out: "own" shares just the vendor id 1305 and
    // "scale" just the product id 8211. A device without ids matches neither and is kept. The rest
    // stay in their listed order.
    const QList<USBListEntity> kept = AddUsbPrinterLogic::listedDevices({
        device("1305", "20", "own"),
        device("2", "8211", "scale"),
        device("1305", "8211", "both"),
        device("4070", "33054", "a"),
        device(nullptr, nullptr, "no ids"),
        device("4070", "33055", "b"),
    });
    QStringList names;
    for (const USBListEntity &e : kept)
        names << e.name.value_or(QString());
    EXPECT_EQ(names, (QStringList{QStringLiteral("a"), QStringLiteral("no ids"), QStringLiteral("b")}));
}

TEST(AddUsbPrinterLogic, ChoicesByDisplayNameAndTheSteps)
{
    Messages::install();
    AddUsbPrinterLogic logic;
    // A name several brands share means the first of the code table.
    logic.setBrandType(Messages::text("print_ombrixPay"));
    EXPECT_EQ(logic.form().brandType, BrandType::qk);
    // This brand can be chosen here, whereas PrinterBrandNotifier does not offer it. An unknown
    // name also behaves differently: it leaves the current brand as it is instead of falling back
    // to qk.
    logic.setBrandType(Messages::text("print_jiabo"));
    EXPECT_EQ(logic.form().brandType, BrandType::jiabo);
    logic.setBrandType(QStringLiteral("no such brand"));
    EXPECT_EQ(logic.form().brandType, BrandType::jiabo);
    // The width is written to whichever type is current, so the order of these calls matters. 80mm
    // goes to the receipt width, and after the switch to label 50*30mm goes to the label width
    // without touching the first.
    logic.setPaperWidth(QStringLiteral("80mm"));
    logic.setDeviceType(Messages::text("print_label"));
    logic.setPaperWidth(QStringLiteral("50*30mm"));
    EXPECT_EQ(logic.form().receiptPaperWidth, PaperWidth::w80);
    EXPECT_EQ(logic.form().labelPaperWidth, PaperWidth::w50_30);
    // A text that matches no direction is taken as the turned one, not ignored as an unknown brand
    // is.
    logic.setPaperDirection(QStringLiteral("anything else"));
    EXPECT_EQ(logic.form().paperDirection, PaperDirection::direction180);

    // Adding walks 0..2 and back to the guide.
    for (int i = 0; i < 4; ++i)
        logic.nextPage();
    // Four calls are more than the steps there are, so this also checks that the index stops at 2
    // going forward and at 0 going back.
    EXPECT_EQ(logic.pageIndex(), 2);
    for (int i = 0; i < 4; ++i)
        logic.prevPage();
    EXPECT_EQ(logic.pageIndex(), 0);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PrinterPageForm);

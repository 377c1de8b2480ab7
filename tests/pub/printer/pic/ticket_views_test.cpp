// Layout of the ticket pictures: the pieces each view places (positions and sizes in dots), and
// a receipt and a label drawn with the pinned font against their reference pictures.
#include "print_job_builder.h"
#include "pub/printer/pic/ticket_views.h"
#include "screenshot.h"

#include <gtest/gtest.h>

using namespace PrintJobBuilder;

namespace {

// Places the content without drawing it. The total height goes to height when a pointer is given,
// and callers that don't need it leave it null. The default width of 560 dots is the base of the
// centring sums further down, such as 80 for the barcode box and 180 for the QR code.
QList<TicketPiece> receiptPieces(const PrintContent &content, int width = 560, int *height = nullptr)
{
    ReceiptConstrainedBox box(width, std::make_shared<ReceiptTickTempWidget>(content, false));
    return box.pieces(height);
}

// Keeps the pieces in the order in which the view placed them. The tests rely on that when they
// take first(), at(1) or last() as positions on the ticket.
QList<TicketPiece> ofKind(const QList<TicketPiece> &pieces, TicketPiece::Kind kind)
{
    QList<TicketPiece> out;
    for (const TicketPiece &p : pieces)
        if (p.kind == kind)
            out.append(p);
    return out;
}

// The caption is fixed and only the value varies. An empty value selects the other branch of the
// receipt view, where the caption is printed as plain text and no bars are drawn.
ContentList barCode(const QString &value)
{
    return element(QStringLiteral("barCode"), QStringLiteral("扫码出餐"), value);
}

} // namespace

TEST(TicketViews, ShortColumnsShareTheRowAndLongFirstTextTakesALineOfItsOwn)
{
    struct Case {
        const char *what;
        QList<ContentList> row;
        bool overflow;
    };
    // Twenty full-width characters: at 24 pixels they need about 480 dots. That is less than the
    // 560 of the ticket but far more than one column of three can give.
    const QString longName = QStringLiteral("特级秘制酱香手撕烤鸭配荷叶饼与甜面酱大份");
    const QList<Case> cases = {
        {"three short columns", goodsRow(QStringLiteral("可乐"), QStringLiteral("x1"), QStringLiteral("5.00")), false},
        {"long name of three", goodsRow(longName, QStringLiteral("x2"), QStringLiteral("98.00")), true},
        {"long name of two", {element(QStringLiteral("skuName"), QString(), longName), element(QStringLiteral("goodsAmount"), QString(), QStringLiteral("98.00"))}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QList<TicketPiece> texts = ofKind(receiptPieces(job({c.row})), TicketPiece::Kind::text);
        // Each cell must give exactly one text piece, also when the row is split over two lines.
        // Stopping here also keeps the at() calls below inside the list.
        ASSERT_EQ(texts.size(), c.row.size());
        const QRectF first = texts.at(0).rect;
        if (!c.overflow) {
            for (const TicketPiece &t : texts) {
                EXPECT_EQ(t.rect.top(), 0);
                EXPECT_EQ(t.rect.height(), first.height()) << "cells stretch to the tallest";
            }
            EXPECT_EQ(first.left(), 0);
            EXPECT_LT(first.width(), 560);
            // The second cell starts exactly where the first one ends, so the columns adjoin
            // without a gap.
            EXPECT_DOUBLE_EQ(texts.at(1).rect.left(), first.right());
            continue;
        }
        EXPECT_EQ(first.left(), 0);
        EXPECT_EQ(first.width(), 560) << "the long first text spans the ticket";
        // Starts at 1 because the first text has the line to itself. A left edge above 0 shows
        // that the remaining columns don't slide to the margin to fill the place it left.
        for (qsizetype i = 1; i < texts.size(); ++i) {
            EXPECT_GE(texts.at(i).rect.top(), first.bottom()) << "the other columns go on the next line";
            EXPECT_GT(texts.at(i).rect.left(), 0) << "under their own positions";
        }
    }
}

TEST(TicketViews, EveryCellTakesTheFirstColumnsSizeButKeepsItsOwnAlignment)
{
    QList<ContentList> row = goodsRow(QStringLiteral("可乐"), QStringLiteral("x1"), QStringLiteral("5.00"));
    // The first cell asks for size "2" and alignment "0", the last for size "0" and alignment "2".
    // Were each cell sized by its own style, the last would come out smaller than the first.
    row[0] = styled(row[0], QStringLiteral("2"), QStringLiteral("0"));
    row[2] = styled(row[2], QStringLiteral("0"), QStringLiteral("2"));
    const QList<TicketPiece> texts = ofKind(receiptPieces(job({row})), TicketPiece::Kind::text);
    ASSERT_EQ(texts.size(), 3);
    for (const TicketPiece &t : texts)
        EXPECT_EQ(t.font.pixelSize(), texts.at(0).font.pixelSize());
    // Equal sizes alone would also hold if every cell fell back to the base size of 24. Being
    // larger than 24 proves that the first cell's size was the one applied.
    EXPECT_GT(texts.at(0).font.pixelSize(), 24);
    // The alignment is a set of flags, so one flag is tested with & rather than the whole value
    // compared, which leaves room for a vertical flag beside it.
    EXPECT_TRUE(texts.at(0).alignment & Qt::AlignLeft);
    EXPECT_TRUE(texts.at(2).alignment & Qt::AlignRight);
}

TEST(TicketViews, TextSizesAndBoldByRowSize)
{
    struct Case {
        int height, width;
        bool bold;
        int pixels;
        bool heavy;
    };
    // Height comes before width. A row of height 2 and width 1 gives 34 pixels, 2 x 2 gives 48,
    // and 3 x 3 stays at 48. The bold flag is set in three of these cases besides the plain one,
    // yet it makes the font heavier only at 1 x 1.
    const QList<Case> cases = {{1, 1, false, 24, false}, {1, 1, true, 24, true}, {2, 1, true, 34, false},
                               {2, 2, true, 48, false},  {3, 3, false, 48, false}};
    for (const Case &c : cases) {
        PosStyles s;
        s.height = c.height;
        s.width = c.width;
        s.bold = c.bold;
        const QFont f = TicketText::styleFont(s);
        EXPECT_EQ(f.pixelSize(), c.pixels) << c.height << "x" << c.width;
        EXPECT_EQ(f.weight() > QFont::Normal, c.heavy) << "bold shows only at size 1";
    }
}

TEST(TicketViews, DividersSpacesBarcodesAndTheInvoiceBand)
{
    // A divider without a title: only the dashes, 3 dots of space around them.
    {
        int height = 0;
        const QList<TicketPiece> pieces = receiptPieces(job({{divided(text(QString()))}}), 560, &height);
        ASSERT_FALSE(pieces.isEmpty());
        EXPECT_TRUE(ofKind(pieces, TicketPiece::Kind::text).isEmpty());
        const QList<TicketPiece> dashes = ofKind(pieces, TicketPiece::Kind::dash);
        // As many dashes as pieces means that nothing else was placed, neither a title nor any
        // other kind of piece.
        EXPECT_EQ(dashes.size(), pieces.size());
        EXPECT_EQ(dashes.first().rect, QRectF(3, 3, 8, 2));
        // The first dash covers 3 to 11 and the next starts at 19, so the step is 16: 8 dots drawn
        // and 8 left blank. At that step the last dash that ends by 557 runs from 547 to 555.
        EXPECT_EQ(dashes.at(1).rect.left(), 19);
        EXPECT_LE(dashes.last().rect.right(), 557);
        // 3 dots above, 2 for the dash and 3 below.
        EXPECT_EQ(height, 8);
    }
    // An empty line is 7 dots; empty rows take nothing; rows keep their order.
    {
        int height = 0;
        // The row without elements stands between A and the 7-dot space, so B starts at the bottom
        // of A plus exactly 7. Any height given to the empty row would show up in that sum.
        const QList<TicketPiece> pieces = receiptPieces(job({{text(QStringLiteral("A"))}, {}, {space()}, {text(QStringLiteral("B"))}}), 560, &height);
        const QList<TicketPiece> texts = ofKind(pieces, TicketPiece::Kind::text);
        ASSERT_EQ(texts.size(), 2);
        EXPECT_EQ(texts.at(1).rect.top(), texts.at(0).rect.bottom() + 7);
        // Text heights can be fractions of a dot, so the ticket's height is rounded up. Rounding
        // down would cut the last line.
        EXPECT_EQ(height, int(std::ceil(texts.at(1).rect.bottom())));
    }
    // A receipt barcode with a value: the 400 x 120 box centred with 10 above, then the value.
    {
        const QList<TicketPiece> pieces = receiptPieces(job({{barCode(QStringLiteral("A1234567"))}}));
        const QList<TicketPiece> bars = ofKind(pieces, TicketPiece::Kind::barcode);
        ASSERT_EQ(bars.size(), 1);
        // The box is centred at (560 - 400) / 2 = 80, and the bars are set in by 10 from its left
        // edge and by 5 from its top.
        EXPECT_EQ(bars.first().rect.left(), 80 + 10);
        EXPECT_EQ(bars.first().rect.top(), 10 + 5);
        EXPECT_FALSE(bars.first().image.isNull());
        const QList<TicketPiece> texts = ofKind(pieces, TicketPiece::Kind::text);
        ASSERT_EQ(texts.size(), 2); // the caption in the box and the value line under it
        // The box runs from 10 to 130, and the value line begins 10 dots below it, at 140.
        EXPECT_EQ(texts.last().rect.top(), 10 + 120 + 10);
    }
    // A receipt barcode without a value prints its caption as text instead.
    {
        const QList<TicketPiece> pieces = receiptPieces(job({{barCode(QString())}}));
        EXPECT_TRUE(ofKind(pieces, TicketPiece::Kind::barcode).isEmpty());
        const QList<TicketPiece> texts = ofKind(pieces, TicketPiece::Kind::text);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts.first().text, QStringLiteral("扫码出餐"));
    }
    // The invoice link: a 200-dot square QR centred in a 200-dot band, 8 above and below.
    {
        int height = 0;
        const QList<TicketPiece> pieces
            = receiptPieces(job({{element(QStringLiteral("electronicInvoiceUrl"), QStringLiteral("开发票"), QStringLiteral("https://inv.example/x?id=1"))}}), 560, &height);
        const QList<TicketPiece> qr = ofKind(pieces, TicketPiece::Kind::qrCode);
        ASSERT_EQ(qr.size(), 1);
        // Centred at (560 - 200) / 2 = 180. The height that follows is 8 + 200 + 8 = 216.
        EXPECT_EQ(qr.first().rect, QRectF(180, 8, 200, 200));
        EXPECT_EQ(height, 216);
        EXPECT_FALSE(qr.first().image.isNull());
    }
    // A queue link has no name in pictures: nothing at all.
    {
        const QList<TicketPiece> pieces
            = receiptPieces(job({{element(QStringLiteral("queueQrcodeUrl"), QStringLiteral("排队"), QStringLiteral("https://q.example"))}}));
        EXPECT_TRUE(pieces.isEmpty());
    }
}

TEST(TicketViews, LabelsKeepTheirMarginsAndAreCutAtTheirHeight)
{
    QList<QList<ContentList>> rows;
    // Twelve lines at 24 pixels would already take 288 dots, more than the label's 240, so the
    // content is bound to run over the end.
    for (int i = 0; i < 12; ++i)
        rows.append({text(QStringLiteral("第%1行 珍珠奶茶").arg(i + 1))});
    rows.append({barCode(QString())});
    LabelConstrainedBox box(320, 240, std::make_shared<LabelStyleWidget>(job(rows)));
    const QList<TicketPiece> pieces = box.pieces();
    const QList<TicketPiece> texts = ofKind(pieces, TicketPiece::Kind::text);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first().rect.left(), 8);
    EXPECT_EQ(texts.first().rect.top(), 10);
    // The margins are 8 dots on the left and 28 on the right, which leaves 284 for the text.
    EXPECT_EQ(texts.first().rect.width(), 320 - 8 - 28);
    // The layout still lists what lies beyond the label's end. The cut happens in render(), whose
    // picture keeps the label's size whatever the content needs.
    EXPECT_GT(texts.last().rect.bottom(), 240) << "the content is taller than the label";
    // A label barcode is drawn as a barcode even without a value (its box stays empty).
    EXPECT_EQ(ofKind(pieces, TicketPiece::Kind::barcode).size(), 1);
    const auto picture = box.render();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->size(), QSize(320, 240));
    // An invoice element on a label is only its text.
    LabelConstrainedBox invoice(320, 240, std::make_shared<LabelStyleWidget>(job({{element(
        QStringLiteral("electronicInvoiceUrl"), QString(), QStringLiteral("https://inv.example/x"))}})));
    EXPECT_TRUE(ofKind(invoice.pieces(), TicketPiece::Kind::qrCode).isEmpty());
    EXPECT_EQ(ofKind(invoice.pieces(), TicketPiece::Kind::text).size(), 1);
}

TEST(TicketViews, ReceiptAndLabelPicturesMatchTheirReferences)
{
    // The references depend on the shapes of this font's glyphs. Without it the comparison would
    // fail with a picture difference that says nothing about the cause, so the test stops here
    // with a plain message.
    ASSERT_TRUE(TicketText::ensureFontLoaded()) << "the font files of fonts-noto-cjk are missing";
    const PrintContent receipt = job({
        {styled(text(QStringLiteral("堂食 A12")), QStringLiteral("3"), QStringLiteral("1"))},
        {text(QStringLiteral("桌台"), QStringLiteral("大厅 8 号")), text(QStringLiteral("人数"), QStringLiteral("4"))},
        {divided(text(QString()))},
        goodsRow(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"), QStringLiteral("56.00")),
        goodsRow(QStringLiteral("特级秘制酱香手撕烤鸭配荷叶饼与甜面酱"), QStringLiteral("x1"), QStringLiteral("128.00")),
        {divided(text(QStringLiteral("合计")))},
        {styled(text(QStringLiteral("实付"), QStringLiteral("184.00")), QStringLiteral("2"), QStringLiteral("2"))},
        {space()},
        {barCode(QStringLiteral("A1234567"))},
        {element(QStringLiteral("electronicInvoiceUrl"), QStringLiteral("开发票"), QStringLiteral("https://inv.example/x?id=1"))},
    });
    ReceiptConstrainedBox box(560, std::make_shared<ReceiptTickTempWidget>(receipt, false));
    const auto picture = box.render();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 560);
    EXPECT_TRUE(Screenshot::compare(*picture, QStringLiteral("printer/picture/receipt_80.png"), 0.01));

    const PrintContent label = job({
        {styled(text(QStringLiteral("珍珠奶茶")), QStringLiteral("2"))},
        {text(QStringLiteral("少冰 半糖"))},
        {text(QStringLiteral("A12")), text(QStringLiteral("1/2"))},
        {barCode(QStringLiteral("A12-1"))},
    });
    // At 8 dots per millimetre a label of 50 x 40 mm is 400 x 320 dots, the size in the
    // reference's name.
    LabelConstrainedBox labelBox(400, 320, std::make_shared<LabelStyleWidget>(label));
    const auto labelPicture = labelBox.render();
    ASSERT_TRUE(labelPicture.has_value());
    EXPECT_TRUE(Screenshot::compare(*labelPicture, QStringLiteral("printer/picture/label_50x40.png"), 0.01));
}

// A corpus of several thousand varied tickets, rows and texts, each reduced to a digest of its
// printer bytes and held against a stored reference (tests/data/printer/ticket_corpus_digests.txt):
// the layout and the encoder may be reworked for speed, never print other bytes. The tickets come
// from a fixed seed, so the corpus is the same on every run and every machine.
#include "golden_file.h"
#include "packages/escpos/escpos_error.h"
#include "packages/escpos/generator.h"
#include "print_job_builder.h"
#include "pub/printer/printer_pos.h"
#include "pub/printer/printer_utils.h"

#include <QCryptographicHash>
#include <QStringList>
#include <gtest/gtest.h>

#include <random>

using namespace PrintJobBuilder;

namespace {

// Draws from a fixed-seed Mersenne Twister, whose output the standard fixes (its distributions it
// does not, so none is used).
class CorpusDraw {
public:
    explicit CorpusDraw(unsigned seed) : _engine(seed) {}
    int below(int n) { return int(_engine() % unsigned(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, std::size_t N>
    const T &pick(const T (&items)[N])
    {
        return items[below(int(N))];
    }

private:
    std::mt19937 _engine;
};

// Pieces of text a ticket is made of: Latin words and punctuation, Chinese, full-width signs,
// characters outside the basic plane, controls, signs GBK lacks, and long runs without a break.
const char16_t *const kCorpusPieces[] = {
    u"Bubble", u"Milk", u"Tea", u"(large,", u"less", u"ice)", u"x1", u"18.00", u"648.00", u"Total", u"-", u"...",
    u"珍珠奶茶", u"大杯", u"少冰", u"宫保鸡丁", u"（微辣）", u"合计", u"备注：", u"少油少盐，不要香菜", u"￥1,710.00",
    u"€12.50", u"₦900", u"’", u"»", u"•", u"·", u"\u00a0", u"\u3000", u"\t", u"\n", u"\r", u"\x01", u"\x1b@",
    u"\x7f", u"\u0085", u"😀", u"𠮷野家", u"\xd800", u"\xdc00", u"Ünïcödé", u"ÄÖÜß", u"é", u"½", u"№12",
    u"abcdefghijklmnopqrstuvwxyz0123456789", u"一二三四五六七八九十一二三四五六七八九十一二三",
    u"K20240501-0042", u"A12", u"  ", u" ", u"", u"0", u"2024-05-01 12:30:00", u"{B}", u"Ωμέγα", u"ภาษาไทย",
};

QString corpusText(CorpusDraw &draw, int maxPieces)
{
    QString out;
    const int pieces = draw.below(maxPieces + 1);
    for (int i = 0; i < pieces; ++i) {
        if (i > 0 && draw.chance(70))
            out += u' ';
        out += QString::fromUtf16(draw.pick(kCorpusPieces));
    }
    return out;
}

ContentList corpusElement(CorpusDraw &draw)
{
    static const char16_t *const columns[] = {u"text", u"skuName", u"skuNum", u"goodsAmount", u"text", u"barCode",
                                              u"electronicInvoiceUrl", u"queueQrcodeUrl", u"space"};
    static const char16_t *const codes[] = {u"0", u"1", u"2", u"3", u"4", u"5", u"", u"x"};
    static const char16_t *const tickets[] = {u"12345602", u"123456", u"12345611", u"test", u"", u"9"};
    // QR elements are few: each draws a picture.
    const int column = draw.chance(4) ? 6 + draw.below(2) : draw.below(9) == 5 ? 5 : draw.below(5);
    // One draw a statement: the order of a call's arguments is the compiler's, the corpus must not be.
    const QString name = corpusText(draw, 3);
    const QString value = corpusText(draw, 4);
    ContentList e = element(QString::fromUtf16(columns[column]), name, value);
    if (column == 5)
        e.elementValue = draw.chance(80) ? QStringLiteral("T2024-%1{x}").arg(draw.below(100000)) : corpusText(draw, 2);
    if (column >= 6)
        e.elementValue = draw.chance(80) ? QStringLiteral("https://q.example/%1").arg(draw.below(1000)) : QString();
    e.fontSize = QString::fromUtf16(draw.pick(codes));
    e.textAlign = QString::fromUtf16(draw.pick(codes));
    e.fontBold = draw.chance(30) ? QStringLiteral("1") : QStringLiteral("0");
    e.divideLine = draw.chance(10) ? QStringLiteral("1") : QStringLiteral("0");
    e.addSpace = draw.chance(5) ? QStringLiteral("1") : QStringLiteral("0");
    e.ticketId = QString::fromUtf16(draw.pick(tickets));
    if (draw.chance(5))
        e.elementName.reset();
    if (draw.chance(5))
        e.elementValue.reset();
    if (draw.chance(3))
        e.textAlign.reset();
    return e;
}

PrintContent corpusTicket(CorpusDraw &draw)
{
    QList<QList<ContentList>> rows;
    const int n = 1 + draw.below(draw.chance(10) ? 70 : 12);
    for (int r = 0; r < n; ++r) {
        QList<ContentList> row;
        const int cells = draw.chance(5) ? draw.below(7) : 1 + draw.below(draw.chance(50) ? 2 : 5);
        for (int c = 0; c < cells; ++c)
            row.append(corpusElement(draw));
        rows.append(row);
    }
    return job(rows);
}

QString corpusDigest(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24));
}

QString digestOf(const std::expected<QList<QByteArray>, QString> &packages)
{
    if (!packages)
        return QStringLiteral("error ") + packages.error();
    QByteArray all;
    for (const QByteArray &p : *packages)
        all += QByteArray::number(p.size()) + ':' + p;
    return QString::number(packages->size()) + u' ' + corpusDigest(all);
}

PosStyles corpusStyles(CorpusDraw &draw)
{
    static const PosAlign aligns[] = {PosAlign::left, PosAlign::center, PosAlign::right};
    PosStyles s;
    s.bold = draw.chance(30);
    s.align = draw.pick(aligns);
    s.width = draw.chance(25) ? 2 : 1;
    s.height = draw.chance(25) ? 2 : 1;
    return s;
}

// Columns straight to the generator, with widths and styles the ticket layout never makes.
QList<PosColumn> corpusColumns(CorpusDraw &draw)
{
    static const QList<int> splits[] = {{12}, {8, 4}, {6, 3, 3}, {4, 4, 4}, {4, 2, 3, 3}, {4, 2, 2, 2, 2}, {3, 9}, {6, 6}, {5, 5}, {7, 7}};
    const QList<int> widths = draw.pick(splits);
    QList<PosColumn> cols;
    for (int w : widths) {
        const QString t = corpusText(draw, 5);
        bool chinese = false;
        EscPosText::CodePoints walk(t);
        for (char32_t ch; walk.next(ch);)
            chinese = chinese || Generator::_isChinese(ch);
        const PosStyles styles = corpusStyles(draw);
        const bool flipped = draw.chance(10);
        cols.append(PosColumn(styles, t, w, flipped ? !chinese : chinese));
    }
    return cols;
}

// What the corpus reached, so that the reference is known to cover the roads it guards.
struct CorpusReach {
    int wrappedRows = 0;
    int wrappedPaddedRows = 0;
    int wrappedTexts = 0;
    int refusals = 0;
};

template <class Make>
QString corpusGuarded(Make &&make, int &wrapped, CorpusReach &reach)
{
    try {
        const QByteArray bytes = make();
        wrapped += bytes.count('\n') > 1;
        return corpusDigest(bytes);
    } catch (const EscPosError &e) {
        ++reach.refusals;
        return QStringLiteral("error ") + e.message();
    }
}

QString corpusDump(CorpusReach &reach)
{
    QStringList lines;
    CorpusDraw draw(20241229);
    static const char16_t *const papers[] = {u"0", u"2", u"3"};
    for (int i = 0; i < 700; ++i) {
        const PrintContent ticket = corpusTicket(draw);
        const QString paper = QString::fromUtf16(draw.pick(papers));
        const QString multi = draw.chance(50) ? QStringLiteral("1") : QStringLiteral("0");
        const QString brand = draw.chance(15) ? QStringLiteral("8") : QStringLiteral("0");
        const bool bluetooth = draw.chance(10);
        lines << QStringLiteral("ticket %1 paper %2 multi %3 brand %4%5: ").arg(i).arg(paper, multi, brand,
                                                                             bluetooth ? QStringLiteral(" bluetooth") : QString())
                     + digestOf(PrinterUtils::instance().generatorEscPosNow(ticket, paper, brand, multi, bluetooth));
        if (i % 4 == 0) {
            static const char16_t *const labels[] = {u"0", u"3", u"4", u"5", u"6", u"7"};
            PrinterDevice label;
            label.printType = QStringLiteral("1");
            label.paperWidth = QString::fromUtf16(draw.pick(labels));
            lines << QStringLiteral("label %1 paper %2: ").arg(i).arg(label.paperWidth)
                         + digestOf(PrinterUtils::instance().generatorTSPLCommandNow(ticket, label));
        }
    }
    static const PaperSize sizes[] = {PaperSize::mm58(), PaperSize::mm80(), PaperSize::mm72()};
    for (int i = 0; i < 1500; ++i) {
        const auto size = draw.pick(sizes);
        const int spacing = draw.chance(20) ? 0 : 4;
        const Generator g(size, spacing);
        const QList<PosColumn> cols = corpusColumns(draw);
        const QString t = corpusText(draw, 14);
        const PosStyles s = corpusStyles(draw);
        const bool chinese = draw.chance(60);
        lines << QStringLiteral("generator %1: row %2, padded row %3, text %4").arg(i)
                     .arg(corpusGuarded([&] { return g.row(cols); }, reach.wrappedRows, reach),
                          corpusGuarded([&] { return g.rowWithSpaces(cols); }, reach.wrappedPaddedRows, reach),
                          corpusGuarded([&] { return g.text(t, chinese, s); }, reach.wrappedTexts, reach));
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

TEST(TicketBytesCorpus, EveryTicketPrintsItsReferenceBytes)
{
    CorpusReach reach;
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("printer/ticket_corpus_digests.txt"), corpusDump(reach)));
    // The reference is worth what the corpus covers: cells and texts wrapped over several lines in
    // both row kinds, and rows the generator refuses.
    EXPECT_GT(reach.wrappedRows, 300);
    EXPECT_GT(reach.wrappedPaddedRows, 300);
    EXPECT_GT(reach.wrappedTexts, 300);
    EXPECT_GT(reach.refusals, 20);
}

/*
 * Encodes text as Code 128 through ZXing and holds the settings a barcode is drawn from. verify()
 * and modules() use the same matrix builder, and modules() asks verify() first, so text the writer
 * refuses ends as a reason or an empty list. Setters store values unchecked and emit `changed`
 * even for an equal value.
 */
#include "module/debug/pages/barcode/barcode_conf.h"

#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <stdexcept>

namespace {
ZXing::BitMatrix code128Matrix(const QString &data)
{
    ZXing::MultiFormatWriter writer(ZXing::BarcodeFormat::Code128);
    // darkRuns() in the export code adds the quiet zone itself, so a margin here would count
    // twice.
    writer.setMargin(0);
    // Width 1: the writer's own minimal module layout, one column a module.
    return writer.encode(data.toStdWString(), 1, 1);
}
} // namespace

QString Code128Symbology::verify(const QString &data)
{
    if (data.isEmpty())
        return QStringLiteral("No data to encode");
    // Stops at the first character beyond ASCII: "é" is 233, reported as 0xe9.
    for (const QChar c : data)
        if (c.unicode() > 127)
            return QStringLiteral("Unable to encode character \"%1\" (0x%2) in CODE 128")
                .arg(c)
                .arg(QString::number(c.unicode(), 16));
    // A trial encoding: whatever else the writer refuses arrives as an exception, whose message
    // becomes the reason.
    try {
        (void)code128Matrix(data);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

std::vector<bool> Code128Symbology::modules(const QString &data)
{
    if (!verify(data).isEmpty())
        return {};
    const ZXing::BitMatrix matrix = code128Matrix(data);
    std::vector<bool> out;
    out.reserve(size_t(matrix.width()));
    // Row 0 is enough, as a linear symbol is the same in every row.
    for (int x = 0; x < matrix.width(); ++x)
        out.push_back(matrix.get(x, 0));
    return out;
}

BarcodeConf::BarcodeConf(QObject *parent) : QObject(parent)
{
    _data = QStringLiteral("HELLO WORLD");
    _fontSize = 30;
    _height = 160;
    _width = 400;
    setType(Type::code128);
}

void BarcodeConf::setType(Type type)
{
    _type = type;
    _height = 160;
    _width = 400;
    _fontSize = 30;
    _data = QStringLiteral("Hello World");
    _desc = QStringLiteral(
        "Code 128 is a high-density linear barcode symbology defined in ISO/IEC 15417:2007. It is used for "
        "alphanumeric or numeric-only barcodes. It can encode all 128 characters of ASCII and, by use of an "
        "extension symbol, the Latin-1 characters defined in ISO/IEC 8859-1.");
    _fontSize = 25;
    // Emitted once, after all fields are set, so listeners never see a half-reset configuration.
    Q_EMIT changed();
}

void BarcodeConf::setData(const QString &data)
{
    _data = data;
    Q_EMIT changed();
}

void BarcodeConf::setFontSize(qreal size)
{
    _fontSize = size;
    Q_EMIT changed();
}

void BarcodeConf::setHeight(qreal height)
{
    _height = height;
    Q_EMIT changed();
}

void BarcodeConf::setWidth(qreal width)
{
    _width = width;
    Q_EMIT changed();
}

#include "moc_barcode_conf.cpp"

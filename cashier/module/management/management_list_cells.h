#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The cells and sums the report lists share.
namespace ManagementCells {

// The currency symbol and the amount in currency units, or "--" alone for a server amount that is
// no whole fen (IntFormating::serverFenMoney). `missingShowsSymbolAlone`: the goods and stall
// lists leave the symbol alone for a missing amount, the area and table lists show "--".
QString money(const std::optional<QString> &fen, bool missingShowsSymbolAlone);
// The tax cell: "0" alone when the reply has no tax, else a money cell.
QString tax(const std::optional<QString> &fen, bool missingShowsSymbolAlone);
// The rows of a list as QML reads them: each a list of cell texts.
QVariantList rows(const QList<QStringList> &cells);

} // namespace ManagementCells

// A running sum of whole numbers the server writes as text (amounts in fen, counts): a total of
// money is all or nothing, so once a text is no whole number (a fraction of a fen, "NaN", an
// exponent, an absurd size) the sum is none and shows "--". A missing or empty text adds 0.
class WholeSum {
public:
    void reset() { _sum = 0; }
    void add(const std::optional<QString> &text);
    std::optional<qint64> sum() const { return _sum; }
    // The sum as money after the currency symbol, or "--".
    QString money() const;
    // The sum as a count, or "--".
    QString count() const;

private:
    std::optional<qint64> _sum = 0;
};

// A running sum of decimal texts (quantities, amounts in fen), added exactly; read as floating
// point, as a quantity's text or as the exact decimal text. Before the first addition it is the
// whole 0 and shows "0"; after it, a whole value shows one decimal ("12.0"). A text that is no
// number adds nothing.
class QuantitySum {
public:
    void reset();
    void add(const std::optional<QString> &quantity);
    double value() const { return _value; }
    bool summed() const { return _summed; }
    QString text() const;
    // The sum as the shortest exact decimal text ("1262.5", "3", "0").
    QString exact() const;

private:
    // Sums of short decimals stay in scaled integers (digits and places); a text that does not fit
    // moves the sum to exact decimal text addition for good.
    bool _textual = false;
    qint64 _digits = 0;
    int _places = 0;
    QString _exact = QStringLiteral("0");
    double _value = 0;
    bool _summed = false;
};

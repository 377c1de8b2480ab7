#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The cells and sums the report lists share.
namespace ManagementCells {

// The currency symbol and the amount in currency units. `missingShowsSymbolAlone`: the goods and
// stall lists leave the symbol alone for a missing amount, the area and table lists show "--".
QString money(const std::optional<QString> &fen, bool missingShowsSymbolAlone);
// The tax cell: "0" alone when the reply has no tax, else a money cell.
QString tax(const std::optional<QString> &fen, bool missingShowsSymbolAlone);
// An integer count; 0 when missing or not an integer.
qint64 integer(const std::optional<QString> &text);
// The rows of a list as QML reads them: each a list of cell texts.
QVariantList rows(const QList<QStringList> &cells);

} // namespace ManagementCells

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

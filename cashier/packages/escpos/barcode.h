#pragma once

#include "packages/escpos/escpos_error.h"

#include <QByteArray>
#include <QString>

// A barcode to print; this system only makes Code 128 (type 73).
class Barcode {
public:
    // Whether a value can be a barcode's data: printable ASCII (U+0020 to U+007E) only. Anything
    // else would reach the printer as some other byte (a line break, a quote, a command).
    static bool isPrintableAscii(const QString &data)
    {
        for (QChar c : data)
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                return false;
        return true;
    }

    // Code 128 in the counted form; the caller puts the code set selection ("{B") in front.
    // Data shorter than two characters, longer than the one-byte count allows, or holding a
    // character that is not printable ASCII, is refused.
    static Barcode code128(const QString &data)
    {
        if (!isPrintableAscii(data))
            throw EscPosError(QStringLiteral("Barcode: data is not printable ASCII"));
        Barcode b;
        b._type = 73;
        for (QChar c : data)
            b._data.append(char(c.unicode()));
        if (b._data.size() < 2 || b._data.size() > 255)
            throw EscPosError(QStringLiteral("Barcode: Wrong data range"));
        return b;
    }
    int type() const { return _type; }
    const QByteArray &data() const { return _data; }

private:
    int _type = 73;
    QByteArray _data;
};

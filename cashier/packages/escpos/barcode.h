#pragma once

#include "packages/escpos/escpos_error.h"

#include <QByteArray>
#include <QString>

// A barcode to print; this system only makes Code 128 (type 73).
class Barcode {
public:
    // Code 128 in the counted form; the caller puts the code set selection ("{B") in front.
    // Data shorter than two characters, or longer than the one-byte count allows, is refused.
    static Barcode code128(const QString &data)
    {
        Barcode b;
        b._type = 73;
        for (QChar c : data)
            b._data.append(char(c.unicode() & 0xFF));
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

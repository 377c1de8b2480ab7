#pragma once

#include "packages/escpos/escpos_error.h"
#include "packages/escpos/pos_styles.h"

#include <QString>

// One column of a row; its width is in twelfths of the line.
struct PosColumn {
    QString text;
    int width = 2;
    PosStyles styles;
    bool containsChinese = false;
    QString columnName;
    QString elementType;

    PosColumn() = default;
    PosColumn(const PosStyles &styles_, const QString &text_, int width_, bool containsChinese_ = false,
              const QString &columnName_ = QString(), const QString &elementType_ = QString())
        : text(text_), width(width_), styles(styles_), containsChinese(containsChinese_),
          columnName(columnName_), elementType(elementType_)
    {
        if (width < 1 || width > 12)
            throw EscPosError(QStringLiteral("Column width must be between 1..12"));
    }
};

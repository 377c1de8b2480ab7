#pragma once

#include "packages/escpos/escpos_error.h"
#include "packages/escpos/gbk_codec.h"

#include <QByteArray>
#include <QString>

// A run of text of one kind (Chinese or not) with its GBK bytes.
struct TextWithType {
    QString text;
    bool isCjk = false;
    QByteArray encodedBytes;

    static TextWithType fromText(const QString &text, bool isCjk = false)
    {
        if (text.isEmpty())
            throw EscPosError(QStringLiteral("text should be passed"));
        return TextWithType{text, isCjk, GbkCodec::encodeText(text)};
    }
};

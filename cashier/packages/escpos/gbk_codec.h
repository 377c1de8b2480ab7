#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// GBK text for receipt and label printers, through glibc iconv. The table of every BMP code unit is
// built once on first use; a code unit that GBK cannot express has no bytes.
class GbkCodec {
public:
    // Builds the table now (a few milliseconds, once a process): the start runs it off the UI thread
    // so that the first receipt does not wait for it. Safe from any thread.
    static void prepare();
    // Whether the table has been built (by prepare or by a first use).
    static bool isPrepared();
    // The GBK bytes of one UTF-16 code unit (one or two bytes), or empty when it has none.
    static QByteArray encodeUnit(char16_t unit);
    // True only for a text of exactly one code unit whose GBK form is one byte from 0 to 127, or two
    // bytes with a lead byte from 129 to 254 and a trail byte from 64 to 254 other than 127.
    static bool isGBKCharacter(const QString &text);
    // The receipt encoding: a few typographic characters are replaced first, the euro sign becomes
    // the byte 128, and every code unit GBK lacks prints as a space. Control code units (below 32, and
    // 127) are dropped so that text can never carry a printer command. Never fails.
    static QByteArray encodeText(QStringView text);
    // The same appended to `out`.
    static void appendText(QByteArray &out, QStringView text);
    // The number of bytes encodeText gives for the text, without making them: the layout measures
    // every word it places.
    static qsizetype encodedSize(QStringView text);
    // The bytes encodeText gives for one code unit (0 to 4).
    static int unitSize(char16_t unit);
    // The same for every code unit at once, indexed by the unit (65,536 entries): for loops that
    // measure text one character at a time.
    static const unsigned char *unitSizes();
    // Plain GBK encoding of every code unit, for whole label command lines whose text parameters
    // are already quoted safely; a code unit GBK lacks becomes a space.
    static QByteArray encodePlain(const QString &text);
    // GBK bytes back to text (for readable dumps); undecodable bytes show as U+FFFD.
    static QString decode(const QByteArray &bytes);
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Readable, lossless dumps of printer bytes for golden files: every line holds up to 16 bytes in
// hex, a bar, and what they are (the ESC/POS command by name, or the GBK text they spell; for TSPL
// the command line as text). The bytes can be read back from a dump.
class PrinterDump {
public:
    // One decoded piece of ESC/POS output.
    struct Item {
        QByteArray raw;
        QString command; // "ESC $", "GS !", "LF", ... ; empty for text
        QString text;    // the decoded GBK text, for text items
        QString note;    // what the command does
    };

    static QList<Item> parseEscPos(const QByteArray &bytes);
    // The texts of ESC/POS output in order, without its commands.
    static QStringList escPosTexts(const QByteArray &bytes);
    static QString escPos(const QByteArray &bytes);
    // A job of several byte lists, each under an "# entry i of n" header.
    static QString escPos(const QList<QByteArray> &entries);
    static QString tspl(const QByteArray &bytes);

    // The bytes of a dump, one list per "# entry" (a dump without headers is one entry).
    static QList<QByteArray> bytesFromDump(const QString &dump);

    // GBK bytes back to text; the single byte 0x80 is the printer's euro sign.
    static QString decodeGbk(const QByteArray &bytes);
};

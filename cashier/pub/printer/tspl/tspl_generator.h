#pragma once

#include "packages/escpos/pos_column.h"
#include "packages/escpos/pos_styles.h"
#include "pub/printer/tspl/tspl_profile.h"

#include <QByteArray>
#include <QImage>
#include <QList>

// One label in the making: the setup lines first, then content commands, then PRINT and EOP.
// Every operation appends to `bytes` and returns what it appended. Bad rows throw EscPosError.
class TSPLGenerator {
public:
    explicit TSPLGenerator(const TSPLProfile &profile);

    TSPLProfile profile;
    QByteArray bytes;

    QByteArray setup();
    QByteArray text(const QString &text, const PosStyles &styles);
    QByteArray row(const QList<PosColumn> &columns);
    QByteArray barcode(const QString &code, int height);
    QByteArray hr();
    QByteArray print();
    QByteArray addDensity();
    QByteArray addImage(const QImage &image);
    QByteArray addPrint();

    const QString &config() const { return _config; }

private:
    QByteArray append(const QByteArray &b);
    QByteArray printRowText(const QString &text, int from, int width, const PosStyles &styles);
    double edge(int k) const;

    QString _config;
};

// Label printer base of the transports: the setup of its printer and the drawer command.
class TsplPrinters {
public:
    explicit TsplPrinters(const TSPLProfile &profile);

    TSPLProfile profile;
    QByteArray bytes;

    // The drawer pulse of a label printer: CASHDRAWER then EOP, without any label setup.
    QByteArray getDrawCmd();

private:
    QString _config;
};

// TSPL text lines are GBK; the other command lines are ASCII.
namespace TsplBytes {
QByteArray textLine(const QString &line);
QByteArray asciiLine(const QString &line);
}

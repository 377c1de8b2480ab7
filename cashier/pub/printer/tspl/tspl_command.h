#pragma once

#include <QString>
#include <QStringList>

// Label size in millimetres.
struct TSPlPaperSize {
    int width = 40;
    int height = 30;

    static constexpr TSPlPaperSize mm40x30() { return {40, 30}; }
    static constexpr TSPlPaperSize mm40x60() { return {40, 60}; }
    static constexpr TSPlPaperSize mm50x40() { return {50, 40}; }
    static constexpr TSPlPaperSize mm40x50() { return {40, 50}; }
    static constexpr TSPlPaperSize mm50x30() { return {50, 30}; }
    constexpr bool operator==(const TSPlPaperSize &) const = default;
};

// TSPL command lines: the command word, a blank, the parameters joined by commas, a blank, CR LF.
class TSPLCommand {
public:
    static QString createString(const QStringList &params) { return params.join(u','); }
    static QString createLine(const QString &command, const QStringList &params = {});

    static QString setSize(const QString &widthMm, const QString &heightMm);
    static QString setGap();
    static QString setReference(const QString &x, const QString &y);
    static QString setDirection(const QString &direction);
    static QString setSpeed();
    static QString beep();
    static QString clearCache();
    static QString printText(const QString &text, int x, int y, int heightMul, int widthMul);
    static QString printBarcode(const QString &code, int height, int x, int y);
    static QString printIt(const QString &first, const QString &second);
    static QString close();
    static QString openDraw();

    // Text from data inside a quoted parameter: control characters dropped (line breaks and tabs
    // become blanks) and the double quote written as its TSPL escape, so it cannot end the
    // parameter and start a command of its own.
    static QString quoted(const QString &text);
};

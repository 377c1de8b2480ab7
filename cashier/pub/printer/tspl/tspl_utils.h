#pragma once

#include "packages/escpos/pos_styles.h"
#include "pub/printer/tspl/tspl_profile.h"

#include <QList>
#include <QString>

// One placed line of a label text: characters [start, end) at (x, y) in dots.
struct Position {
    qsizetype start = 0;
    qsizetype end = 0;
    int x = 0;
    int y = 0;
    bool operator==(const Position &) const = default;
};

// The layout cursor of label text, one per thread. Text is measured with a fixed model of the
// printer's 24-dot font: a wide character (code unit above 255) is 24 dots, a narrow one 12, times
// the width multiplier; a line is 24 dots times the height multiplier plus 12 of spacing.
class TSPLUtils {
public:
    static TSPLUtils &instance();

    int curDotsX = 12;
    int _curDotsY = 12;
    bool firstLines = true;

    void initDots();
    void offSetCurDotsY(int lines);
    bool overHeight(int heightDots) const { return heightDots < _curDotsY; }
    static int getPageWidth(const TSPLProfile &profile, int space = 0);
    static int getChartDots(QChar ch) { return ch.unicode() > 255 ? 24 : 12; }
    int getTextLen(const QString &text, int widthMul);
    // Lines of a text from the cursor on, wrapped at the right edge; the last line aligned.
    QList<Position> getTextPositions(const QString &text, const TSPLProfile &profile, const PosStyles &styles);
    int getLastLineTextOffset(const TSPLProfile &profile, PosAlign align) const;
};

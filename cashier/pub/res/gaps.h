#pragma once

#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSizeF>

// An empty box between the items of a row (width only) or of a column (height only).
struct Spacer {
    qreal width = 0;
    qreal height = 0;
};

// clang-format off
#define CASHIER_H_GAPS(X) X(1) X(2) X(3) X(5) X(6) X(7) X(8) X(10) X(11) X(12) X(15) X(16) X(17) \
    X(18) X(19) X(20) X(25) X(28) X(29) X(34) X(40) X(43) X(46) X(50) X(60)
#define CASHIER_V_GAPS(X) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(10) X(11) X(12) X(13) X(14) X(15) \
    X(16) X(17) X(18) X(20) X(21) X(23) X(25) X(26) X(28) X(30) X(33) X(50) X(65) X(87)
// clang-format on

// The named spacers. Both kinds scale with the window's width (ScreenScale), at the factor of
// their first read, which they keep.
class Gaps {
public:
#define CASHIER_H_GAP(n) static const Spacer &hGap##n() { return horizontal(n); }
#define CASHIER_V_GAP(n) static const Spacer &vGap##n() { return vertical(n); }
    CASHIER_H_GAPS(CASHIER_H_GAP)
    CASHIER_V_GAPS(CASHIER_V_GAP)
#undef CASHIER_H_GAP
#undef CASHIER_V_GAP

    static const Spacer &horizontal(int designValue);
    static const Spacer &vertical(int designValue);
    static QList<int> horizontalValues();
    static QList<int> verticalValues();
};

// The spacers for QML, as lengths: Item { width: Gaps.hGap10 } and Item { height: Gaps.vGap10 }.
class GapsQml : public QQmlPropertyMap {
    Q_OBJECT
    QML_NAMED_ELEMENT(Gaps)
    QML_SINGLETON
public:
    explicit GapsQml(QObject *parent = nullptr);

protected:
    QVariant updateValue(const QString &key, const QVariant &) override { return value(key); }
};

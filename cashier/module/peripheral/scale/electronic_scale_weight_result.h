#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariantMap>

#include <optional>

// One reading of the scale. The weight is kept exactly, as millionths of its unit, from the decimal
// text the scale sent: 1.005 kg is 1005 g, never a floating-point neighbour of it. Digits past the
// sixth decimal are dropped (no scale sends them).
struct ElectronicScaleWeightResult {
    qint64 weightMicro = 0;
    bool isStable = false;
    // "1" kilograms, "2" grams, "3" unit unknown.
    QString weightType;

    // The weight as a decimal text without trailing zeros ("1.234", "-0.05", "0").
    QString weight() const;
    // The whole grams of the weight, cut toward zero (kilograms and unknown units count as kilograms).
    qint64 grams() const;

    QVariantMap toMap() const;
    QString toJson() const;
    QString toString() const;

    bool operator==(const ElectronicScaleWeightResult &other) const = default;

    // A decimal text ("-0.050", "12.340", ".5") in millionths; none when it is no number.
    static std::optional<qint64> parseMicro(const QString &text);
    // Parses one frame of either shape; a frame that is no valid UTF-8 text is logged and gives
    // the unstable zero reading of unknown unit.
    static ElectronicScaleWeightResult parseFrame(const QByteArray &frame);
};

size_t qHash(const ElectronicScaleWeightResult &result, size_t seed = 0);

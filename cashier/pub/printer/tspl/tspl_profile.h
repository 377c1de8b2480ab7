#pragma once

#include "pub/printer/tspl/tspl_command.h"

#include <QString>

// Label setup of one printer for one job. The reference point is given in millimetres and kept in
// dots (8 per millimetre).
struct TSPLProfile {
    TSPlPaperSize paperSize;
    QString direction = QStringLiteral("1");
    QString referenceX = QStringLiteral("0");
    QString referenceY = QStringLiteral("0");

    TSPLProfile() = default;
    TSPLProfile(TSPlPaperSize size, const QString &direction_ = QStringLiteral("1"), qint64 offsetXMm = 0,
                qint64 offsetYMm = 0)
        : paperSize(size), direction(direction_), referenceX(QString::number(offsetXMm * 8)),
          referenceY(QString::number(offsetYMm * 8))
    {
    }

    QString sizeWidth() const { return QString::number(paperSize.width); }
    QString sizeHeight() const { return QString::number(paperSize.height); }
};

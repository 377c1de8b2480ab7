#pragma once

// Food-ready codes of delivery orders: the code printed on a platform's ticket, scanned once the
// kitchen has finished the order. Reporting it tells the platform, through the merchant server,
// that the food is ready for the courier; a voice announces the result.

#include "pub/entity/codes/voice_play_report_food_ready_type.h"

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <QString>

enum class DeliveryType { meiTuan, elme, douYin, jd };

class CookingFinishedUtil {
public:
    // Begins with "M", "D" or "E".
    const QRegularExpression pattern{QStringLiteral("^[MDE].*")};

    // At least 8 characters, beginning "M", "D" or "E", and not a Taobao voucher ("E…ELE…").
    bool isCookingFinishedBarCode(const QString &code) const;
    // Reports the code; callers do not wait for it. Two reports may run side by side.
    QCoro::Task<> cookingFinishedBarCode(QString code);

private:
    static void _reportFoodReady(DeliveryType type);
    static void _reportFoodReadyInvalidBarCode();
};

// The single instance, created on first use.
CookingFinishedUtil &cookingFinishedUtil();

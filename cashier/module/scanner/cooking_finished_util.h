#pragma once

// Food-ready codes of delivery orders: the code printed on a platform's ticket, scanned once the
// kitchen has finished the order. Reporting it tells the platform, through the merchant server,
// that the food is ready for the courier; a voice announces the result.

#include <QCoro/QCoroTask>
#include <QRegularExpression>
#include <QString>

#include <functional>

enum class VoicePlayReportFoodReadyType { fail, meituan, eleme, douyin, jd };
enum class DeliveryType { meiTuan, elme, douYin, jd };

// "fail", "meituan", ...
QString voicePlayReportFoodReadyTypeName(VoicePlayReportFoodReadyType type);

// Where the food-ready voices are played. An empty player logs the unset seam once.
struct FoodReadyVoice {
    std::function<void(VoicePlayReportFoodReadyType type)> reportFoodReadyVoicePlay;
    static FoodReadyVoice &instance();
};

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

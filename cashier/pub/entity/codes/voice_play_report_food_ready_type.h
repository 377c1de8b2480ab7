#pragma once

#include <QLatin1StringView>
#include <QString>

#include <array>

// The result of a food-ready report that the voice announces: accepted for the named delivery
// platform, or rejected.
enum class VoicePlayReportFoodReadyType { fail, meituan, eleme, douyin, jd };

namespace VoicePlayReportFoodReadyTypes {
inline constexpr std::array<VoicePlayReportFoodReadyType, 5> all{
    VoicePlayReportFoodReadyType::fail, VoicePlayReportFoodReadyType::meituan, VoicePlayReportFoodReadyType::eleme,
    VoicePlayReportFoodReadyType::douyin, VoicePlayReportFoodReadyType::jd};
} // namespace VoicePlayReportFoodReadyTypes

// "fail", "meituan", ...
inline QString voicePlayReportFoodReadyTypeName(VoicePlayReportFoodReadyType type)
{
    switch (type) {
    case VoicePlayReportFoodReadyType::fail: return QStringLiteral("fail");
    case VoicePlayReportFoodReadyType::meituan: return QStringLiteral("meituan");
    case VoicePlayReportFoodReadyType::eleme: return QStringLiteral("eleme");
    case VoicePlayReportFoodReadyType::douyin: return QStringLiteral("douyin");
    case VoicePlayReportFoodReadyType::jd: return QStringLiteral("jd");
    }
    return {};
}

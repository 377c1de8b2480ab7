/*
 * Does count and amount arithmetic in 128 bits and brings the result back into qint64, logging
 * when remainingOf had to change it.
 */
#include "pub/entity/base/clamped_math.h"

#include "pub/log/log_work.h"

#include <algorithm>
#include <limits>

namespace entity {

qint64 clampToQint64(__int128 value)
{
    constexpr auto most = std::numeric_limits<qint64>::max();
    constexpr auto least = std::numeric_limits<qint64>::min();
    if (value > most)
        return most;
    if (value < least)
        return least;
    return qint64(value);
}

qint64 remainingOf(qint64 total, qint64 used, const char *what)
{
    const __int128 exact = __int128(total) - used;
    // For total 5, used 7 gives -2 unchanged, while used -3 gives 8, cut to 5 and logged. A
    // negative total is capped at 0 instead.
    const qint64 result = clampToQint64(std::min<__int128>(exact, std::max<qint64>(total, 0)));
    if (__int128(result) != exact)
        LogWork::writeLog(QString::fromLatin1(what) + QStringLiteral(" 数值异常，已限定: ") + QString::number(total)
                              + QStringLiteral(" - ") + QString::number(used) + QStringLiteral(" -> ")
                              + QString::number(result),
                          LogErrorType::dataParserError);
    return result;
}

} // namespace entity

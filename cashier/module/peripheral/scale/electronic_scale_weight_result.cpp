/*
 * Turns the raw bytes of a scale frame into a weight reading and writes that reading out as text,
 * grams, map or JSON. parseFrame decodes the bytes, tells two frame shapes apart, cuts out the
 * number and hands it to parseMicro, which builds it with integer arithmetic alone. The reading
 * keeps signed millionths beside a unit code, so grams has to look at the unit before it divides.
 */
#include "module/peripheral/scale/electronic_scale_weight_result.h"

#include "module/peripheral/scale/scale_codes.h"
#include "pub/log/log_work.h"

#include <QJsonDocument>
#include <QStringDecoder>

std::optional<qint64> ElectronicScaleWeightResult::parseMicro(const QString &input)
{
    const QString text = input.trimmed();
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !point) {
            point = true;
            continue;
        }
        // isDigit also accepts digits of other scripts, so the second test keeps d within 0 to 9.
        // A second point is refused here too: "1.2.3" is no number.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        ++digits;
        const int d = c.unicode() - '0';
        if (!point) {
            if (whole > (std::numeric_limits<qint64>::max() / 10 - 9) / 1000000)
                return std::nullopt; // out of range: no number a scale sends
            whole = whole * 10 + d;
        } else if (fractionDigits < 6) {
            fraction = fraction * 10 + d;
            ++fractionDigits;
        }
    }
    // "", "-" and "." get this far without a digit; they are no number rather than zero.
    if (digits == 0)
        return std::nullopt;
    // Pads to six decimals so that fraction counts millionths: ".5" arrives as 5 and becomes
    // 500000.
    for (; fractionDigits < 6; ++fractionDigits)
        fraction *= 10;
    const qint64 micro = whole * 1000000 + fraction;
    return negative ? -micro : micro;
}

QString ElectronicScaleWeightResult::weight() const
{
    // The sign is taken off first because -50000 / 1000000 is 0 and would lose it. The magnitude
    // 50000 gives "0" and "050000", which ends as "-0.05".
    const qint64 magnitude = weightMicro < 0 ? -weightMicro : weightMicro;
    QString text = QString::number(magnitude / 1000000);
    QString fraction = QStringLiteral("%1").arg(magnitude % 1000000, 6, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return weightMicro < 0 ? QLatin1Char('-') + text : text;
}

qint64 ElectronicScaleWeightResult::grams() const
{
    return weightType == ScaleWeightUnit::gram ? weightMicro / 1000000 : weightMicro / 1000;
}

QVariantMap ElectronicScaleWeightResult::toMap() const
{
    return {{QStringLiteral("weight"), weight()},
            {QStringLiteral("isStable"), isStable},
            {QStringLiteral("weightType"), weightType}};
}

QString ElectronicScaleWeightResult::toJson() const
{
    // Key order of the map above; the weight stays its exact decimal text.
    return QStringLiteral("{\"weight\":%1,\"isStable\":%2,\"weightType\":\"%3\"}")
        .arg(weight(), isStable ? QStringLiteral("true") : QStringLiteral("false"), weightType);
}

QString ElectronicScaleWeightResult::toString() const
{
    return QStringLiteral("WeighResultModel(weight: ") + weight() + QStringLiteral(", isStable: ")
        + (isStable ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(", weightType: ")
        + weightType + QLatin1Char(')');
}

size_t qHash(const ElectronicScaleWeightResult &result, size_t seed)
{
    // Hashes the same three fields that operator== compares, so equal readings hash alike.
    return qHashMulti(seed, result.weightMicro, result.isStable, result.weightType);
}

namespace {
QString keepWeightChars(QString text)
{
    text.remove(QLatin1Char(' '));
    QString kept;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            continue;
        if ((u >= '0' && u <= '9') || u == '.' || u == '-')
            kept.append(c);
    }
    return kept.trimmed();
}
} // namespace

ElectronicScaleWeightResult ElectronicScaleWeightResult::parseFrame(const QByteArray &frame)
{
    // Stateless makes a character cut off at the end of the frame an error. The bytes are
    // converted when the result becomes a QString, so hasError() has to be asked after that.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(frame);
    if (decoder.hasError()) {
        LogWork::writeLog(QStringLiteral("电子秤数据解析异常:") + QStringLiteral("FormatException: Invalid UTF-8 byte"),
                          LogErrorType::electronicScale);
        // Unstable: a caller waiting for a settled weight must not take a garbled frame as zero.
        return ElectronicScaleWeightResult{0, false, QStringLiteral("3")};
    }
    const QString zeroHead = QStringLiteral("0\n\r");
    const QString lfCr = QStringLiteral("\n\r");
    const bool sevenZero = frame.size() == 7 && text.startsWith(zeroHead);
    if (sevenZero || text.startsWith(QStringLiteral("\n\r "))) {
        if (text.startsWith(zeroHead)) {
            // The leading 0 moves to the end of the number: 0, LF, CR, " 123" becomes "1230" once
            // trimmed, the same digits as LF, CR, " 1230".
            text.remove(zeroHead);
            text.append(QLatin1Char('0'));
        } else if (text.startsWith(lfCr)) {
            text.remove(lfCr);
        }
        text = text.trimmed();
        // This shape carries no point, so the last three digits become decimals: "1230" reads as
        // 1.230 and "050" as ".050".
        if (text.size() >= 3)
            text.insert(text.size() - 3, QLatin1Char('.'));
        return ElectronicScaleWeightResult{parseMicro(text).value_or(0), true, QStringLiteral("1")};
    }

    ElectronicScaleWeightResult result;
    result.isStable = text.contains(QLatin1Char('S'));
    const int k = int(text.indexOf(QLatin1String("kg")));
    // The g of "kg" is found here as well, so k has to be tested before g below.
    const int g = int(text.indexOf(QLatin1Char('g')));
    // Cutting at the unit keeps characters behind it out of the number: "S 1.234kg" leaves "S
    // 1.234", whose letter and blank keepWeightChars drops.
    const QString part = k >= 1 ? text.left(k) : g >= 1 ? text.left(g) : text;
    result.weightMicro = parseMicro(keepWeightChars(part)).value_or(0);
    result.weightType = k >= 0 ? QStringLiteral("1") : g >= 0 ? QStringLiteral("2") : QStringLiteral("3");
    return result;
}

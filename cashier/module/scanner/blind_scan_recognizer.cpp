#include "module/scanner/blind_scan_manager.h"

#include <QRegularExpression>

// What a scanned code is, from the code alone: kept apart from the routing so that it depends on
// nothing but Qt (the fuzz programs read codes through it).

namespace {
bool blindAllDigits(const QString &code)
{
    if (code.isEmpty())
        return false;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

bool isValidEan13(const QString &code)
{
    if (code.size() != 13 || !blindAllDigits(code))
        return false;
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (code.at(i).unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    const int check = (10 - sum % 10) % 10;
    return code.at(12).unicode() - '0' == check;
}

BlindScanType BlindScanRecognizer::recognize(const QString &code)
{
    static const QRegularExpression paymentPattern(
        QStringLiteral("^(1[0-5]\\d{16}|2[5-9]\\d{14,22}|30\\d{14,22}|62\\d{14,17})$"));
    const bool digits = blindAllDigits(code);
    if (code.size() >= 8 && (code.startsWith(QLatin1Char('M')) || code.startsWith(QLatin1Char('D'))
                             || code.startsWith(QLatin1Char('E'))))
        return code.contains(QLatin1String("ELE")) ? BlindScanType::groupTaobao : BlindScanType::takeoutReport;
    if (code.size() == 24 && digits)
        return BlindScanType::memberLogin;
    // \d would also take other scripts' digits: the pattern is only tried on ASCII digits.
    if (digits && paymentPattern.match(code).hasMatch())
        return BlindScanType::paymentCode;
    if (code.contains(QLatin1String("douyin")))
        return BlindScanType::groupDouyin;
    if (code.contains(QLatin1String("ele")))
        return BlindScanType::groupTaobao;
    if (code.contains(QLatin1String("ksurl")))
        return BlindScanType::groupKuaishou;
    const bool ean13 = isValidEan13(code);
    if (code.size() >= 12 && code.size() <= 14 && digits && !code.startsWith(QLatin1String("69")) && !ean13)
        return BlindScanType::groupMeituan;
    if (code.size() > 4 && code.startsWith(QLatin1String("69")) && digits)
        return BlindScanType::productBarcode;
    if (ean13)
        return BlindScanType::productBarcode;
    return BlindScanType::none;
}

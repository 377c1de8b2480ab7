#include "global/clean_shop_data.h"

#include "global/shell_settings.h"
#include "pub/log/log_work.h"

const QStringList &shopBindingKeys()
{
    static const QStringList keys{
        QStringLiteral("rememberPsw"),          QStringLiteral("firstLogin"),
        QStringLiteral("shopId"),               QStringLiteral("shopName"),
        QStringLiteral("userList"),             QStringLiteral("ShopPaymentList"),
        QStringLiteral("shopType"),             QStringLiteral("cashierId"),
        QStringLiteral("updateTime"),           QStringLiteral("electronicDevice"),
        QStringLiteral("deviceId"),             QStringLiteral("plateNo"),
        QStringLiteral("QuickPaymentList"),     QStringLiteral("blindScanEnabled"),
        QStringLiteral("blindScanTakeoutReport"), QStringLiteral("blindScanPayment"),
        QStringLiteral("blindScanPaymentMode"), QStringLiteral("blindScanMemberLogin"),
        QStringLiteral("blindScanGroupVerify"), QStringLiteral("blindScanProductBarcode"),
    };
    return keys;
}

QCoro::Task<> cleanShopData()
{
    for (const QString &key : shopBindingKeys()) {
        if (!co_await ShellSettings::instance().remove(key))
            LogWork::writeLog(QStringLiteral("cleanShopData: could not remove ") + key, LogErrorType::netError);
    }
}

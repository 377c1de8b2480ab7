#include "fake_clock.h"
#include "qt_gtest_printers.h"
#include "small_disk.h"
#include "temp_home.h"

#include "net/local/sp_manager.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "pub/service/pending_payment_book.h"

#include <QCoro/QCoroTask>
#include <QStorageInfo>
#include <gtest/gtest.h>

// The logs fill the disk they share with the settings as far as they may: the settings and the
// pending-payment record still take their writes.
TEST(LogDiskReserve, ALogFloodLeavesRoomForTheSettingsAndThePendingPayments)
{
    TempHome home;
    FakeClock clock;
    SmallDisk disk(TempHome::supportDir(), 2048);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk cannot be mounted here (" << disk.error.toStdString()
                     << "); the full-disk test needs the right to mount a tmpfs";
    const qint64 reserve = LogHelper::diskReserveBytes;
    LogHelper::diskReserveBytes = 512 * 1024;
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);

    // Three megabytes of log lines for a disk of two.
    const QString line(4000, QLatin1Char('k'));
    for (int i = 0; i < 750; ++i)
        LogWork::writeLog(QStringLiteral("第%1条 ").arg(i) + line, LogErrorType::kdsData);
    QCoro::waitFor(LogHelper::instance().flushAll());
    EXPECT_GT(LogHelper::instance().reserveRefusals(), 0);
    const QStorageInfo storage(TempHome::supportDir());
    EXPECT_GE(storage.bytesAvailable(), 400 * 1024) << "the logs stopped at the reserve";

    // A settings value of a hundred kilobytes and a pending payment are written and read back.
    const QString shopName(30000, u'店');
    EXPECT_EQ(QCoro::waitFor(SpManager::putString(QStringLiteral("shopName"), shopName)), std::optional<bool>(true));
    PendingPayment payment;
    payment.road = PendingPayment::Road::counter;
    payment.shopId = QStringLiteral("S1");
    payment.busiOrderId = QStringLiteral("B-1");
    payment.requestPayId = QStringLiteral("R-1");
    payment.amount = 1250;
    payment.paymentName = QStringLiteral("扫码支付");
    EXPECT_TRUE(QCoro::waitFor(PendingPaymentBook::keep(payment)));
    EXPECT_EQ(SpManager::getString(QStringLiteral("shopName")), shopName);
    ASSERT_EQ(PendingPaymentBook::all().size(), 1);
    EXPECT_EQ(PendingPaymentBook::all().first().requestPayId, QStringLiteral("R-1"));

    LogHelper::diskReserveBytes = reserve;
}

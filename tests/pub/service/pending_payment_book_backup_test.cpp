// A pending-payment record kept before its payment left is in the settings backup too: a main
// file damaged afterwards does not lose the payment the next start has to look for.

#include "fake_clock.h"
#include "temp_home.h"

#include "net/local/sp_manager.h"
#include "pub/service/pending_payment_book.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char *const pendingPaymentReopenEnv = "CASHIER_TEST_PENDING_PAYMENT_REOPEN";

PendingPayment keptPendingPayment(const char *requestPayId, qint64 amount)
{
    PendingPayment payment;
    payment.road = PendingPayment::Road::counter;
    payment.shopId = QStringLiteral("3001");
    payment.busiOrderId = QStringLiteral("O-1");
    payment.requestPayId = QString::fromLatin1(requestPayId);
    payment.amount = amount;
    payment.paymentName = QStringLiteral("扫码");
    return payment;
}

} // namespace

TEST(PendingPaymentBackup, AKeptPaymentSurvivesADamagedSettingsFile)
{
    if (qEnvironmentVariableIsSet(pendingPaymentReopenEnv)) {
        // The next start: prints the request ids and amounts it finds.
        FakeClock clock;
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        for (const PendingPayment &payment : PendingPaymentBook::all())
            std::printf("pending: %s=%lld\n", qPrintable(payment.requestPayId), static_cast<long long>(payment.amount));
        std::fflush(stdout);
        return;
    }
    TempHome home;
    FakeClock clock;
    const QString prefs = SpManager::preferencesFilePath();
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    ASSERT_TRUE(QCoro::waitFor(PendingPaymentBook::keep(keptPendingPayment("R-1", 1200))));
    ASSERT_TRUE(QCoro::waitFor(PendingPaymentBook::keep(keptPendingPayment("R-2", 800))));
    // R-1's answer came: it is gone from the backup too, so no start asks about it again.
    QCoro::waitFor(PendingPaymentBook::forget(QStringLiteral("R-1")));

    // The main file is damaged after the last payment left.
    QFile file(prefs);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    file.resize(bytes.size() / 2);
    file.close();
    ASSERT_FALSE(SpManager::loadFile(prefs).has_value());

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QString::fromLatin1(pendingPaymentReopenEnv), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=PendingPaymentBackup.AKeptPaymentSurvivesADamagedSettingsFile")});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0);
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("pending: R-2=800"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("R-1"))) << out.toStdString();
}

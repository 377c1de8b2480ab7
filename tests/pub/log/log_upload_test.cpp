#include "event_wait.h"
#include "fake_clock.h"
#include "golden_file.h"
#include "qt_gtest_printers.h"
#include "recording_toast_presenter.h"
#include "smtp_sink.h"
#include "temp_home.h"
#include "test_certificates.h"

#include "net/local/sp_manager.h"
#include "pub/log/log_config.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "utils/deployment_config.h"
#include "utils/device_info_util.h"
#include "utils/package_info_utils.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <zip.h>

#include <memory>
#include <optional>

namespace {

template <class T>
T run(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// A started upload whose answer is kept when it ends.
struct PendingUpload {
    std::shared_ptr<std::optional<bool>> result = std::make_shared<std::optional<bool>>();
    explicit PendingUpload(QCoro::Task<bool> task) { keep(std::move(task), result); }
    static QCoro::Task<> keep(QCoro::Task<bool> task, std::shared_ptr<std::optional<bool>> out)
    {
        *out = co_await std::move(task);
    }
    bool wait() const
    {
        EXPECT_TRUE(waitForEvents([this] { return result->has_value(); }, 20000));
        return result->value_or(false);
    }
};

void appendSupportFile(const QString &name, const QByteArray &text)
{
    QFile f(TempHome::supportDir() + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(text);
}

QStringList supportLogFiles()
{
    return QDir(TempHome::supportDir()).entryList({QStringLiteral("*.log"), QStringLiteral("*.dmp"), QStringLiteral("*.zip")},
                                                  QDir::Files, QDir::Name);
}

class LogUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        TestCertificates::trustTestCa();
        ASSERT_TRUE(sink.start()) << TestCertificates::lastError().toStdString();
        ASSERT_NE(run(SpManager::getInstance()), nullptr);
        DeploymentConfig &config = DeploymentConfig::instance();
        config.set(QStringLiteral("mail/smtp_host"), sink.hostAndPort());
        config.set(QStringLiteral("mail/sender"), QStringLiteral("till@example.test"));
        config.set(QStringLiteral("mail/password"), QStringLiteral("abcdefghijklmnop"));
        config.set(QStringLiteral("mail/to"), QStringLiteral("support@example.test"));
        config.set(QStringLiteral("mail/cc"), QStringLiteral("a@example.test,b@example.test,c@example.test,d@example.test"));
        LogHelper::setShopProvider([] {
            return std::optional<LogHelper::ShopIdentity>({QStringLiteral("测试 Shop-1!"), QStringLiteral("S1")});
        });
        PackageInfoUtils::appName = QStringLiteral("cashier");
        PackageInfoUtils::version = QStringLiteral("3.2.1");
        PackageInfoUtils::buildNumber = QStringLiteral("7");
        DeviceInfoUtil::instance().branSn = QStringLiteral("BRAND-SN");
        DeviceInfoUtil::instance().deviceDetail = QStringLiteral("Linux test box");
        appendSupportFile(QStringLiteral("2026-12-15netError.log"), "first entry\n");
        appendSupportFile(QStringLiteral("crash.dmp"), "dump");
    }
    void TearDown() override
    {
        LogHelper::mailLimitMs = 30000;
        LogHelper::setShopProvider({});
        DeploymentConfig::instance().clear();
        AppClock::setSource(nullptr);
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &t : toasts.toasts)
            out << t.message;
        return out;
    }

    TempHome home;
    FakeClock clock;
    SmtpSink sink;
    RecordingToastPresenter toasts;
};

TEST_F(LogUploadTest, MailCarriesSubjectBodyAndArchiveThenOnlyArchivedFilesGo)
{
    // A line that reaches a log file while the mail is on its way must survive the clean-up.
    QObject::connect(&sink, &SmtpSink::mailReceived, &sink, [] { appendSupportFile(QStringLiteral("2026-12-15netError.log"), "late\n"); });

    PendingUpload upload(LogWork::upLoadedLog());
    ASSERT_TRUE(upload.wait());
    ASSERT_EQ(sink.mails().size(), 1);
    const ReceivedMail mail = sink.mails().first();
    EXPECT_EQ(mail.authUser, QStringLiteral("till@example.test"));
    EXPECT_EQ(mail.authPassword, QStringLiteral("abcdefghijklmnop"));
    EXPECT_EQ(mail.mailFrom, QStringLiteral("<till@example.test>"));
    EXPECT_EQ(mail.recipients.size(), 5);

    const QList<ReceivedMail::Part> parts = mail.parts();
    ASSERT_EQ(parts.size(), 2);
    const QString dump = QStringLiteral("Subject: ") + mail.header("Subject") + QStringLiteral("\nTo: ") + mail.header("To")
                         + QStringLiteral("\nCc: ") + mail.header("Cc") + QStringLiteral("\nAttachment: ") + parts[1].fileName
                         + QStringLiteral("\n\n") + QString::fromUtf8(parts[0].body);
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("log/upload_mail.txt"), dump));

    QFile archive(TempHome::supportDir() + QStringLiteral("/测试Shop1.zip"));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(parts[1].body, archive.readAll());
    EXPECT_EQ(supportLogFiles(), (QStringList{"2026-12-15netError.log", "测试Shop1.zip"}))
        << "the dump went, the log written meanwhile stayed";
    EXPECT_EQ(toastTexts(), QStringList{"logUploadSuccess"});
}

// The day's file rotated by its size cap: the upload sends it with its rotated files and then
// removes them all.
TEST_F(LogUploadTest, TheDaysRotatedFilesGoIntoTheArchive)
{
    const qint64 fileCap = LogHelper::fileCapBytes;
    LogHelper::fileCapBytes = 2048;
    // Three writes: the file, then two rotations.
    for (int i = 0; i < 3; ++i) {
        LogWork::writeLog(QStringLiteral("条目%1 ").arg(i) + QString(2500, QLatin1Char('n')));
        run(LogHelper::instance().flushAll());
    }
    PendingUpload upload(LogWork::upLoadedLog());
    const bool sent = upload.wait();
    LogHelper::fileCapBytes = fileCap;
    ASSERT_TRUE(sent);
    ASSERT_EQ(sink.mails().size(), 1);

    int error = 0;
    const QByteArray path = QFile::encodeName(TempHome::supportDir() + QStringLiteral("/测试Shop1.zip"));
    zip_t *archive = zip_open(path.constData(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr) << error;
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
    zip_discard(archive);
    for (const char *name : {"2026-12-15NE.log", "2026-12-15NE.1.log", "2026-12-15NE.2.log", "2026-12-15netError.log", "crash.dmp"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    for (const QString &left : supportLogFiles())
        EXPECT_FALSE(left.contains(QStringLiteral("NE."))) << qPrintable(left) << " was sent and stays";
}

TEST_F(LogUploadTest, AConcurrentUploadAnswersFalseAndSendsNothing)
{
    PendingUpload first(LogHelper::instance().upLoadedLog(true));
    EXPECT_FALSE(run(LogHelper::instance().upLoadedLog(true)));
    EXPECT_TRUE(first.wait());
    EXPECT_EQ(sink.mails().size(), 1);
    EXPECT_TRUE(LogHelper::instance().uploadFree);
}

TEST_F(LogUploadTest, FailuresKeepTheLogs)
{
    struct Case {
        const char *name;
        std::function<void(SmtpSink &)> arrange;
        int connections;
    };
    const Case cases[] = {
        {"silent server past the limit",
         [](SmtpSink &sink) {
             sink.setSilent(true);
             LogHelper::mailLimitMs = 300;
         },
         1},
        {"server refuses the mail", [](SmtpSink &sink) { sink.setDataReply("554 rejected"); }, 1},
        {"no mail settings", [](SmtpSink &) { DeploymentConfig::instance().set(QStringLiteral("mail/smtp_host"), QString()); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        const int before = sink.connections();
        c.arrange(sink);
        PendingUpload upload(LogWork::upLoadedLog(true));
        EXPECT_FALSE(upload.wait());
        EXPECT_EQ(sink.connections() - before, c.connections);
        EXPECT_EQ(toastTexts(), QStringList{"logUploadError"});
        EXPECT_TRUE(supportLogFiles().contains(QStringLiteral("crash.dmp")));
        EXPECT_TRUE(LogHelper::instance().uploadFree);
        sink.setSilent(false);
        sink.setDataReply("250 OK");
        LogHelper::mailLimitMs = 30000;
        DeploymentConfig::instance().set(QStringLiteral("mail/smtp_host"), sink.hostAndPort());
    }
}

TEST_F(LogUploadTest, NothingToSendIsASuccessWithItsToast)
{
    for (const QString &name : supportLogFiles()) // the test's own and the settings store's log
        QFile::remove(TempHome::supportDir() + QLatin1Char('/') + name);
    EXPECT_TRUE(run(LogHelper::instance().upLoadedLog(true)));
    EXPECT_EQ(toastTexts(), QStringList{"noLogUpload"});
    EXPECT_EQ(sink.connections(), 0);
}

TEST_F(LogUploadTest, RemoteUploadsRunAtMostOncePerTenMinutesWithoutToasts)
{
    PendingUpload first(LogWork::upLoadedLogFromRemote());
    EXPECT_TRUE(first.wait());
    appendSupportFile(QStringLiteral("crash.dmp"), "again");
    EXPECT_FALSE(run(LogWork::upLoadedLogFromRemote()));
    clock.advance(LogWork::remoteUploadIntervalMs);
    PendingUpload third(LogWork::upLoadedLogFromRemote());
    EXPECT_TRUE(third.wait());
    EXPECT_EQ(sink.mails().size(), 2);
    EXPECT_TRUE(toasts.toasts.empty());
}

TEST(LogUploadNames, ArchiveNameKeepsLettersDigitsUnderscoreAndChinese)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("测试 Shop-1!"), QStringLiteral("测试Shop1")},
        {QStringLiteral(" .,;!?- "), QString()},
        {QStringLiteral("a_b"), QStringLiteral("a_b")},
        {QStringLiteral("店铺（一）"), QStringLiteral("店铺一")},
        {QStringLiteral("../x"), QStringLiteral("x")},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(LogHelper::retainAlphanumericAndChinese(input), expected) << input.toStdString();
}

} // namespace

namespace {

struct KindProvider final : LogNetworkStateProvider {
    QString kind;
    QString networkKind() const override { return kind; }
    bool isConnected() const override { return !kind.isEmpty(); }
};

TEST(LogUploadNetStatus, TheMailNamesThePollersNetworkKind)
{
    EXPECT_EQ(LogHelper::netStatus(), QStringLiteral("unknown")) << "no poller installed";
    KindProvider provider;
    LogConfig::setNetworkStateProvider(&provider);
    for (const char *kind : {"以太网", "wifi", "未连接"}) {
        provider.kind = QString::fromUtf8(kind);
        EXPECT_EQ(LogHelper::netStatus(), provider.kind);
    }
    LogConfig::setNetworkStateProvider(nullptr);
}

} // namespace

// The check every spreadsheet export makes on the file its download left, through the real
// download against the fake merchant server: a compressed sheet is kept decoded, an envelope in
// place of a sheet leaves no file and says why, a failed transfer leaves what stood at the path.
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "small_disk.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "net/repository/download_api.h"
#include "pub/widget/dialog/spreadsheet_export.h"
#include "pub/widget/dialog/ui_net_hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

namespace {

const QString kSheetExportPath = QStringLiteral("order/orderSale/v1/exportCreditListList");

// `data` compressed with zlib's deflate: windowBits 15 + 16 writes gzip, 15 zlib, -15 raw.
QByteArray deflated(const QByteArray &data, int windowBits)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray savedBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

} // namespace

struct SpreadsheetExportTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    // The pipeline's toasts reach the screen as the root view wires them, in the interface's language.
    void SetUp() override
    {
        PipelineTest::SetUp();
        Messages::install();
        UiNetHooks::install();
    }
    void TearDown() override
    {
        UiNetHooks::uninstall();
        PipelineTest::TearDown();
    }
    QString target() const { return home.path() + QStringLiteral("/sheet.xls"); }

    std::optional<NetReply> download()
    {
        const QString path = kSheetExportPath;
        const QString file = target();
        return QCoro::waitFor(DownloadApi::instance().exportExcelUrl(path, file, makeCancelToken(),
                                                                     entity::Json::object(), {}));
    }
    QStringList toastTexts() const
    {
        QStringList out;
        for (const auto &toast : toasts.toasts)
            out << toast.message;
        return out;
    }
};

TEST_F(SpreadsheetExportTest, anEncodedSheetIsKeptDecodedWhateverItsWrapping)
{
    // Large enough to take several rounds of the decoder.
    QByteArray sheet("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    for (int i = 0; i < 20000; ++i)
        sheet += QByteArray::number(i * 7919 % 104729) + ',';
    const struct {
        const char *encoding;
        int windowBits;
    } cases[] = {{"gzip", 15 + 16}, {"deflate", 15}, {"deflate", -15}, {nullptr, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.encoding ? c.encoding : "plain");
        FakeReply reply = FakeReply::text(c.encoding ? deflated(sheet, c.windowBits) : sheet, "application/vnd.ms-excel");
        if (c.encoding)
            reply.headers.append({QByteArray("Content-Encoding"), QByteArray(c.encoding)});
        server.setReply(kSheetExportPath, reply);
        const std::optional<NetReply> answer = download();
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(SpreadsheetExport::keep(answer, target(), QStringLiteral("test")));
        EXPECT_EQ(savedBytes(target()), sheet);
        QFile::remove(target());
    }
    EXPECT_EQ(toastTexts(), QStringList());
    EXPECT_EQ(server.requestsTo(kSheetExportPath).first().header("accept-encoding"), "*");
}

TEST_F(SpreadsheetExportTest, anEnvelopeOrABrokenStreamLeavesNoFileAndSaysWhy)
{
    const struct {
        const char *name;
        FakeReply reply;
        QString toast;
    } cases[] = {
        {"envelope with a message", FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no right to export")),
         Messages::text(QStringLiteral("export_failed_reason"), {QStringLiteral("no right to export")})},
        // A reply that calls itself a success but brings no sheet is still a failed export.
        {"envelope that reads as a success", FakeReply::envelope(QStringLiteral("00"), QStringLiteral("success")),
         Messages::text(QStringLiteral("export_failed_reason"), {Messages::text("export_reason_no_sheet")})},
        {"envelope without one", FakeReply::envelope(QStringLiteral("E2")),
         Messages::text(QStringLiteral("export_failed_reason"), {Messages::text(QStringLiteral("export_reason_server_code"), {"E2"})})},
        {"envelope sent as a sheet", FakeReply::text(R"( {"retCode":"E3","retMsg":"too many rows"})", "application/octet-stream"),
         Messages::text(QStringLiteral("export_failed_reason"), {QStringLiteral("too many rows")})},
        {"broken gzip", [] {
             FakeReply r = FakeReply::text(QByteArray("\x1f\x8b\x08\x00 not really"), "application/vnd.ms-excel");
             r.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip")});
             return r;
         }(),
         Messages::text(QStringLiteral("export_failed_reason"), {Messages::text("export_reason_unreadable")})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        server.setReply(kSheetExportPath, c.reply);
        const std::optional<NetReply> answer = download();
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(SpreadsheetExport::keep(answer, target(), QStringLiteral("test")));
        EXPECT_FALSE(QFile::exists(target()));
        EXPECT_EQ(toastTexts(), QStringList{c.toast});
    }
}

// A small compressed reply cannot fill the disk: past the decoded size or the ratio the decoding
// stops, nothing of it stays (neither the sheet nor a partial file), and the manager is told.
TEST_F(SpreadsheetExportTest, aSheetDecodedPastItsLimitsLeavesNothingAndSaysSo)
{
    const auto gzipReply = [](const QByteArray &sheet) {
        FakeReply r = FakeReply::text(deflated(sheet, 15 + 16), "application/vnd.ms-excel");
        r.headers.append({QByteArray("Content-Encoding"), QByteArray("gzip")});
        return r;
    };
    const auto leftovers = [this] {
        return QDir(home.path()).entryList({QStringLiteral("sheet.xls*")}, QDir::Files | QDir::Hidden);
    };
    // A bomb: a few kilobytes that decode to far more than a thousand times their size.
    const SpreadsheetExport::DecodeLimits limits;
    server.setReply(kSheetExportPath, gzipReply(QByteArray(limits.ratioFromBytes + (1 << 20), '\0')));
    std::optional<NetReply> answer = download();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(SpreadsheetExport::keep(answer, target(), QStringLiteral("test")));
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(toastTexts(), QStringList{Messages::text(QStringLiteral("export_failed_reason"),
                                                       {Messages::text(QStringLiteral("export_reason_over_limit"), {"512"})})});

    // The size itself: a sheet at the limit decodes, one byte more does not.
    QByteArray sheet;
    for (int i = 0; sheet.size() < 200'000; ++i)
        sheet += QByteArray::number(i * 7919 % 104729) + ',';
    const SpreadsheetExport::DecodeLimits small{qint64(sheet.size()), limits.maxRatio, limits.ratioFromBytes};
    server.setReply(kSheetExportPath, gzipReply(sheet));
    answer = download();
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(SpreadsheetExport::decodeInPlace(*answer, target(), small));
    EXPECT_EQ(savedBytes(target()), sheet);
    QFile::remove(target());
    server.setReply(kSheetExportPath, gzipReply(sheet + ','));
    answer = download();
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(SpreadsheetExport::decodeInPlace(*answer, target(), small));
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("sheet.xls")}) << "the download stays for keep() to remove";
}

// A transfer that failed never wrote the file: a sheet the cashier chose to overwrite survives.
TEST_F(SpreadsheetExportTest, aFailedTransferLeavesWhatStoodAtThePath)
{
    {
        QFile earlier(target());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("last month's sheet");
    }
    server.setReply(kSheetExportPath, FakeReply::drop());
    const std::optional<NetReply> answer = download();
    ASSERT_FALSE(answer.has_value());
    EXPECT_FALSE(SpreadsheetExport::keep(answer, target(), QStringLiteral("test")));
    EXPECT_EQ(savedBytes(target()), QByteArray("last month's sheet"));
}

// A download that fails says why in the interface's language (never the client's own English): the
// server's error status, the cap on a reply's size, a lost connection.
TEST_F(SpreadsheetExportTest, aFailedDownloadSaysWhyInTheInterfacesLanguage)
{
    const struct {
        const char *name;
        FakeReply reply;
        QString toast;
    } cases[] = {
        {"an error status", FakeReply::withStatus(503, "Service Unavailable"),
         Messages::text(QStringLiteral("download_server_status"), {"503"})},
        {"past the cap on a reply", FakeReply::endless(QByteArray(1 << 16, 'x')),
         Messages::text(QStringLiteral("download_too_large"), {QString::number(NetRequest::defaultMaxReplyBytes / (1024 * 1024))})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        toasts.toasts.clear();
        server.setReply(kSheetExportPath, c.reply);
        const std::optional<NetReply> answer = download();
        EXPECT_FALSE(answer.has_value());
        EXPECT_FALSE(SpreadsheetExport::keep(answer, target(), QStringLiteral("test")));
        EXPECT_FALSE(QFile::exists(target()));
        EXPECT_EQ(toastTexts(), QStringList{c.toast});
    }
}

// On a full disk the download says so, in the interface's language, and leaves no file.
TEST_F(SpreadsheetExportTest, aDownloadOntoAFullDiskSaysTheDiskIsFull)
{
    const QString folder = home.path() + QStringLiteral("/small");
    ASSERT_TRUE(QDir().mkpath(folder));
    SmallDisk disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk cannot be mounted here (" << disk.error.toStdString() << ")";
    disk.fill();
    QByteArray sheet(256 * 1024, 'x');
    server.setReply(kSheetExportPath, FakeReply::text(sheet, "application/vnd.ms-excel"));
    const QString file = folder + QStringLiteral("/sheet.xls");
    const std::optional<NetReply> answer = QCoro::waitFor(
        DownloadApi::instance().exportExcelUrl(kSheetExportPath, file, makeCancelToken(), entity::Json::object(), {}));
    EXPECT_FALSE(answer.has_value());
    EXPECT_FALSE(SpreadsheetExport::keep(answer, file, QStringLiteral("test")));
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("sheet.xls*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("download_disk_full")});
}

// A name typed into the save dialog may lead into folders that do not exist yet: they are made.
// Where none can be made (a file stands in the way) the cashier is told and nothing is sent.
TEST_F(SpreadsheetExportTest, theChosenFolderIsMadeOrTheCashierIsTold)
{
    const QString nested = home.path() + QStringLiteral("/reports/2026/12/sheet.xls");
    ASSERT_TRUE(SpreadsheetExport::prepareFolder(nested, QStringLiteral("test")));
    EXPECT_TRUE(QFileInfo(nested).absoluteDir().exists());
    server.setReply(kSheetExportPath, FakeReply::text(QByteArray("XLS"), "application/vnd.ms-excel"));
    const std::optional<NetReply> answer = QCoro::waitFor(
        DownloadApi::instance().exportExcelUrl(kSheetExportPath, nested, makeCancelToken(), entity::Json::object(), {}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(SpreadsheetExport::keep(answer, nested, QStringLiteral("test")));
    EXPECT_EQ(savedBytes(nested), QByteArray("XLS"));
    EXPECT_EQ(toastTexts(), QStringList());

    {
        QFile blocker(home.path() + QStringLiteral("/taken"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(SpreadsheetExport::prepareFolder(home.path() + QStringLiteral("/taken/sheet.xls"), QStringLiteral("test")));
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("export_folder_failed")});
}

// The debug page's environment switch and the cached-data page's lines on temporary settings, and
// the barcode test page's symbol checks and files, read back with ZXing.
#include "module/debug/pages/barcode/barcode_conf.h"
#include "module/debug/pages/barcode/barcode_export.h"
#include "module/debug/pages/debug_page_logic.h"
#include "module/debug/pages/device_test_pages.h"

#include "fake_file_dialog_service.h"
#include "temp_home.h"

#include "net/apis.h"
#include "net/base_url_manager.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

namespace debug_pages_test {

// The stored keys are plain C strings, while the SpManager calls here take a QString.
QString key(const char *k) { return QString::fromLatin1(k); }

// The temporary home is a member, so it exists before SetUp opens the settings store and goes away
// only after the test body has ended.
class DebugStoreTest : public ::testing::Test {
protected:
    // waitFor runs the event loop until the coroutine is done. A store that does not open fails
    // here, and the test body is then not run.
    void SetUp() override { ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr); }
    TempHome home;
};

TEST_F(DebugStoreTest, AnEnvironmentCodeStoresItsServerAndAnyOtherCodeStoresNothing)
{
    struct Case {
        const char *code;
        std::optional<const char *> environment; // whose URL is stored; none: nothing stored
    };
    // "PRO_HK" is the name shown for Hong Kong, whose code is "HK", so passing the name stores
    // nothing. The empty code and "prod" stand for text that matches no entry.
    const Case cases[] = {{"LOCAL", "LOCAL"}, {"DEV", "DEV"}, {"FAT", "FAT"}, {"PRO", "PRO"},
                          {"HK", "HK"},       {"PRE", "PRE"}, {"PRO_HK", std::nullopt}, {"", std::nullopt},
                          {"prod", std::nullopt}};
    for (const Case &c : cases) {
        // Without this clearing, the URL stored for "PRE" would still be there for "PRO_HK", and
        // the check that nothing was stored would fail.
        QCoro::waitFor(SpManager::clear());
        // A new logic object for each code, so that nothing one case left in it can answer for the
        // next.
        DebugPageLogic logic;
        QCoro::waitFor(logic.changeBaseUrl(QString::fromLatin1(c.code)));
        const QString stored = SpManager::getString(key(BaseUrlManager::baseUrlKey));
        if (c.environment) {
            EXPECT_EQ(stored, Apis::environmentBaseUrl(QString::fromLatin1(*c.environment))) << c.code;
            // The comparison above would also hold if both sides were empty, so the URL is checked
            // to have content.
            EXPECT_FALSE(stored.isEmpty()) << c.code;
            EXPECT_EQ(logic.baseUrlSp(), stored) << c.code;
        } else {
            // getDynamic gives an optional, which tells a key that was never written from one that
            // holds an empty string.
            EXPECT_FALSE(SpManager::getDynamic(key(BaseUrlManager::baseUrlKey)).has_value()) << c.code;
            EXPECT_EQ(logic.baseUrlSp(), Apis::productionBaseUrl()) << c.code;
        }
    }
    // The sheet offers the six environments in the table's order, "PRO_HK" being the code "HK".
    QStringList shown;
    // Each row becomes one "name=code" text, so a single list comparison checks the pairs, their
    // number and their order.
    for (const QVariant &row : DebugPageLogic::environments())
        shown << row.toMap().value(QStringLiteral("name")).toString() + QLatin1Char('=')
                     + row.toMap().value(QStringLiteral("code")).toString();
    EXPECT_EQ(shown, (QStringList{"LOCAL=LOCAL", "DEV=DEV", "FAT=FAT", "PRO=PRO", "PRO_HK=HK", "PRE=PRE"}));
}

TEST_F(DebugStoreTest, TheCachedDataPageShowsEachStoredValueOrItsDefault)
{
    // Reads the lines anew on each call, so the same helper serves before and after the settings
    // change.
    const auto shown = [] {
        QStringList out;
        for (const CacheDataReader::Line &line : CacheDataReader::lines())
            out << line.label + line.value;
        return out;
    };
    // A fresh store: the defaults, "null" for the plate flag that was never set.
    EXPECT_EQ(shown(), (QStringList{"是否第一次登录:true", "门店shopId:", "门店名称:", "登录用户列表:0", "门店经营模式:",
                                    "设备cashierId:", "版本更新弹出提示时间:", "设备deviceId:",
                                    "设备展示订单方式 列表，卡片:", "展示餐牌号:null", "读取菜单tab 展示行数:1"}));
    // Five settings change, one of each stored kind: two flags, a text, a number and a list. They
    // belong to rows 0, 1, 9, 10 and 3 of the page.
    QCoro::waitFor(SpManager::putBool(key(SpKeys::firstLogin), false));
    QCoro::waitFor(SpManager::putString(key(SpKeys::shopId), QStringLiteral("S9")));
    QCoro::waitFor(SpManager::putBool(key(SpKeys::plateNo), true));
    QCoro::waitFor(SpManager::putInt(key(SpKeys::manuLabelLine), 3));
    // Two empty objects are enough, because the line shows the length of the list and not its
    // content.
    const std::vector<SpManager::Json> users{SpManager::Json::object(), SpManager::Json::object()};
    QCoro::waitFor(SpManager::putObjectList(key(SpKeys::userList), users));
    const QStringList after = shown();
    // value() gives an empty string for an index past the end, so a list that is too short fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(after.value(0), QStringLiteral("是否第一次登录:false"));
    EXPECT_EQ(after.value(1), QStringLiteral("门店shopId:S9"));
    EXPECT_EQ(after.value(3), QStringLiteral("登录用户列表:2"));
    EXPECT_EQ(after.value(9), QStringLiteral("展示餐牌号:true"));
    EXPECT_EQ(after.value(10), QStringLiteral("读取菜单tab 展示行数:3"));
}

// ---- the barcode test page ----

std::optional<QString> decoded(const QImage &picture)
{
    // Grayscale8 holds one byte per pixel, which is what the Lum format below expects. The view
    // only points at these bytes, so this image has to live until the read is over.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // QImage pads each row to a multiple of four bytes, so a row can be longer than the width: 5
    // pixels take 8 bytes. Without the row length the reader would see a slanted picture.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setTryHarder(true).setFormats(ZXing::BarcodeFormat::Code128));
    // A picture without a readable Code 128 gives nullopt, which is unequal to any expected text,
    // the empty one included.
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

TEST(BarcodeConfTest, ANewConfigurationIsCode128OfHelloWorldAndDataOutsideAsciiIsRefused)
{
    BarcodeConf conf;
    EXPECT_EQ(conf.data(), QStringLiteral("Hello World"));
    EXPECT_EQ(conf.normalizedData(), conf.data());
    EXPECT_EQ(conf.width(), 400);
    EXPECT_EQ(conf.height(), 160);
    EXPECT_EQ(conf.fontSize(), 25);
    EXPECT_EQ(conf.barcodeName(), QStringLiteral("CODE 128"));
    EXPECT_TRUE(conf.desc().startsWith(QStringLiteral("Code 128 is a high-density linear barcode symbology")));

    struct Case {
        const char *data;
        bool valid;
    };
    // The tab passes, so control characters count as ASCII. "é" lies within Latin-1 but above 127
    // and is refused, which puts the limit at ASCII. Empty data is refused too.
    const Case cases[] = {{"Hello World", true}, {"0123456789", true}, {"a\tb", true},
                          {"", false},           {"价格", false},       {"é", false}};
    for (const Case &c : cases) {
        const QString data = QString::fromUtf8(c.data);
        // The two answers run opposite ways: verify is empty for data it accepts, modules is empty
        // for data it refuses. Both have to agree on every row.
        EXPECT_EQ(Code128Symbology::verify(data).isEmpty(), c.valid) << c.data;
        EXPECT_EQ(Code128Symbology::modules(data).empty(), !c.valid) << c.data;
    }
    // A change tells the listeners.
    int told = 0;
    QObject::connect(&conf, &BarcodeConf::changed, [&] { ++told; });
    conf.setData(QStringLiteral("x"));
    // The type is Code 128 already, yet the call still counts towards the two signals expected
    // below.
    conf.setType(BarcodeConf::Type::code128);
    EXPECT_EQ(told, 2);
    // Setting the type puts the default text back, so the "x" set before it is gone.
    EXPECT_EQ(conf.data(), QStringLiteral("Hello World"));
}

// Replaces the file dialog with a fake that gives prepared answers, so the exports run without a
// user and write into a folder that QTemporaryDir removes with the fixture.
class BarcodeExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        FileDialogService::setService(dialogs);
    }
    // The service is set through a static call and would outlast this fixture, so the fake is
    // taken out again for the tests that follow.
    void TearDown() override { FileDialogService::setService(nullptr); }
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    TempHome home;
    QTemporaryDir folder;
    std::shared_ptr<FakeFileDialogService> dialogs = std::make_shared<FakeFileDialogService>();
};

TEST_F(BarcodeExportTest, EachExportWritesAFileThatReadsBackToItsText)
{
    BarcodeConf conf;
    // The text differs from both the default "Hello World" and the fixed text of the PNG, so a
    // decoded result shows which source an export used.
    conf.setData(QStringLiteral("CASHIER-42"));
    BarcodeDownload download;
    download.setConf(&conf);

    // The answer has to be there before the export asks for a path, so each one is given just
    // ahead of its call.
    dialogs->answerPath(path("code.svg"));
    ASSERT_TRUE(QCoro::waitFor(download._exportSvg()));
    QSvgRenderer svg(path("code.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(400, 160));
    // Twice the default size in both directions, so the bars keep their proportions and get more
    // pixels each for the reader.
    QImage svgPicture(800, 320, QImage::Format_RGB32);
    // A new QImage has undefined content, and whatever the SVG leaves unpainted would keep it.
    svgPicture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read; a painter still active on
        // the image would get in the way of using it.
        QPainter painter(&svgPicture);
        svg.render(&painter);
    }
    EXPECT_EQ(decoded(svgPicture), QStringLiteral("CASHIER-42"));

    // The PNG holds the fixed text whatever the data, at the configured size.
    dialogs->answerPath(path("code.png"));
    ASSERT_TRUE(QCoro::waitFor(download._exportPng()));
    const QImage png(path("code.png"));
    EXPECT_EQ(png.size(), QSize(400, 160));
    EXPECT_EQ(decoded(png), QStringLiteral("hello barcode"));

    dialogs->answerPath(path("code.pdf"));
    ASSERT_TRUE(QCoro::waitFor(download._exportPdf()));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path("code.pdf")), QPdfDocument::Error::None);
    // The page size and the rendering below ask for page 0, so the test stops here if there is
    // none.
    ASSERT_EQ(pdf.pageCount(), 1);
    // A4 portrait, in points.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595.3, 1);
    // A4 is 210 x 297 mm, and 297 / 25.4 * 72 = 841.9. The tolerance of one point leaves room for
    // rounding in the file.
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 841.9, 1);
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("CODE 128"));
    // The page is drawn over white, as a printed sheet.
    QImage page(1240, 1754, QImage::Format_RGB32);
    // The picture is A4 at 150 dots per inch: 210 / 25.4 * 150 = 1240 pixels across.
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(0, 0, pdf.render(0, page.size()));
    }
    EXPECT_EQ(decoded(page), QStringLiteral("CASHIER-42"));

    // One dialog for each export. The size is checked first because at(0) needs an entry.
    ASSERT_EQ(dialogs->calls.size(), 3);
    EXPECT_TRUE(dialogs->calls.at(0).save);
}

TEST_F(BarcodeExportTest, ACancelledDialogWritesNothing)
{
    BarcodeConf conf;
    BarcodeDownload download;
    download.setConf(&conf);
    // One cancelled answer for each of the three exports below.
    dialogs->answerCancel();
    dialogs->answerCancel();
    dialogs->answerCancel();
    EXPECT_FALSE(QCoro::waitFor(download._exportSvg()));
    EXPECT_FALSE(QCoro::waitFor(download._exportPng()));
    EXPECT_FALSE(QCoro::waitFor(download._exportPdf()));
    // The Files filter leaves out "." and "..", so the list is empty unless an export created
    // something, even a file without content.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace debug_pages_test

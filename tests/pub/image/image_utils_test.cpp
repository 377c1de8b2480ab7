// Image paths, sources and resized URLs; a full disk empties the image cache.

#include "log_capture.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/image/image_utils.h"
#include "utils/deployment_config.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

TEST(ImageUtilsTest, assetPathsEndInTheirFormat)
{
    // The name is given without an extension; with no format named, png is used.
    EXPECT_EQ(ImageUtils::getImgPath(QStringLiteral("logo")), QStringLiteral("assets/images/logo.png"));
    EXPECT_EQ(ImageUtils::getImgPath(QStringLiteral("logo"), ImageFormat::webp), QStringLiteral("assets/images/logo.webp"));
    EXPECT_EQ(ImageUtils::getImgPath(QStringLiteral("a"), ImageFormat::jpg), QStringLiteral("assets/images/a.jpg"));
    EXPECT_EQ(ImageFormatExtension::value(ImageFormat::gif), QStringLiteral("gif"));
}

TEST(ImageUtilsTest, resizeUrlsAndHostPrefix)
{
    // The prefix is set in the configuration shared by the process and cleared at the end, so that
    // later tests don't see it.
    DeploymentConfig::instance().set(QString::fromLatin1(ImageUtils::hostPrefixKey), QStringLiteral("https://pic.example/"));
    // Only an address that already starts with the picture host gets the resize query, with the
    // width put in as w_240. A relative path gets the prefix but no query, no address stays no
    // address, and an empty one gives the bare prefix.
    const struct {
        std::optional<QString> url;
        int width;
        std::optional<QString> expected;
    } cases[] = {
        {std::nullopt, 100, std::nullopt},
        {QStringLiteral("https://pic.example/a.jpg"), 240,
         QStringLiteral("https://pic.example/a.jpg?x-oss-process=image/resize,w_240/format,webp/quality,lossless")},
        {QStringLiteral("goods/b.png"), 240, QStringLiteral("https://pic.example/goods/b.png")},
        // Another host's plain-http URL is kept as it is, not glued behind the picture host.
        {QStringLiteral("http://cdn.other/c.png"), 240, QStringLiteral("http://cdn.other/c.png")},
        {QString(), 80, QStringLiteral("https://pic.example/")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageUtils::getCompressImageUil(c.url, c.width), c.expected) << c.url.value_or("<none>").toStdString();
    DeploymentConfig::instance().clear();
}

TEST(ImageUtilsTest, missingOrBrokenUrlsShowThePlaceholder)
{
    LogCapture log;
    // The first field is false for a picture bundled with the program and true for one fetched by
    // its address.
    const ImageSource placeholder{false, QStringLiteral("assets/images/goods_default.png")};
    // Missing and blank addresses give the placeholder without a log line, and so does a
    // well-formed one with "null" in its file name. Another scheme, or text that is no address, is
    // logged as well.
    const struct {
        std::optional<QString> url;
        ImageSource expected;
        bool logged;
    } cases[] = {
        {std::nullopt, placeholder, false},
        {QStringLiteral(""), placeholder, false},
        {QStringLiteral("   "), placeholder, false},
        {QStringLiteral("https://pic.example/nullpicture.png"), placeholder, false},
        {QStringLiteral("ftp://pic.example/a.png"), placeholder, true},
        {QStringLiteral("not a url"), placeholder, true},
        {QStringLiteral("https://pic.example/a.png"), {true, QStringLiteral("https://pic.example/a.png")}, false},
        {QStringLiteral("http://pic.example/b.png"), {true, QStringLiteral("http://pic.example/b.png")}, false},
    };
    for (const auto &c : cases) {
        // The capture runs across all rows, so each row compares the count before and after: the
        // second bad address takes it from 1 to 2, a difference of 1.
        const qsizetype before = log.matching(QStringLiteral("图片URL格式无效：")).size();
        EXPECT_EQ(ImageUtils::getImageProvider(c.url, QStringLiteral("goods_default")), c.expected)
            << c.url.value_or("<none>").toStdString();
        EXPECT_EQ(log.matching(QStringLiteral("图片URL格式无效：")).size() - before, c.logged ? 1 : 0)
            << c.url.value_or("<none>").toStdString();
    }
}

TEST(ImageUtilsTest, aFullDiskEmptiesTheCacheOtherErrorsAreOnlyLogged)
{
    // The temporary home must exist before cacheDirectory() is first asked, because the folder it
    // names is emptied below.
    TempHome home;
    LogCapture log;
    // Opening a file for writing does not create its folder, so the folder is made first.
    QDir().mkpath(ImageUtils::cacheDirectory());
    QFile cached(ImageUtils::cacheDirectory() + QStringLiteral("/a.bin"));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    cached.write("x");
    // Closing writes the buffered byte out and lets go of the file before its removal is tested.
    cached.close();
    // Code 5 only writes the error text and the address to the log; the cached file stays.
    ImageUtils::onNetworkImageError(QStringLiteral("https://pic.example/a.png"), 5, QStringLiteral("io"));
    EXPECT_TRUE(QFile::exists(cached.fileName()));
    EXPECT_EQ(log.matching(QStringLiteral("图片加载失败：io, URL: https://pic.example/a.png")).size(), 1);
    // Code 28 is the one treated as a full disk. The file is looked for right after the call, so
    // the cache must be emptied before the call returns.
    ImageUtils::onNetworkImageError(QStringLiteral("https://pic.example/a.png"), 28, QStringLiteral("full"));
    EXPECT_FALSE(QFile::exists(cached.fileName()));
    EXPECT_EQ(log.matching(QStringLiteral("磁盘空间不足，无法缓存图片：https://pic.example/a.png, 错误码：28")).size(), 1);
    EXPECT_EQ(log.matching(QStringLiteral("已清理图片缓存以释放磁盘空间")).size(), 1);
}

TEST(ImageUtilsTest, languageImagesLiveInTheLanguagesFolder)
{
    // The folder comes from a translated message, so the messages are installed and the language
    // chosen before the path is asked for.
    Messages::install();
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    EXPECT_EQ(ImageUtils::getIntlImgPath(QStringLiteral("guide.png")), Messages::text(QStringLiteral("imageUil")) + QStringLiteral("guide.png"));
    // The check above takes the folder from the same message, so it would pass even if that text
    // lacked its closing slash; this one would not.
    EXPECT_TRUE(ImageUtils::getIntlImgPath(QStringLiteral("guide.png")).endsWith(QLatin1String("/guide.png")));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ImageUtilsTest);

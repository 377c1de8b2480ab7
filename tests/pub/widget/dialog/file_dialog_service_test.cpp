#include "dialog_test_support.h"
#include "fake_file_dialog_service.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/file_dialog_service.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray fileDialogHost = R"qml(
import QtQuick
Rectangle { width: 1080; height: 608; color: "#F4F5F7" }
)qml";

// The item of the open dialog named `name`, once it is shown.
QQuickItem *openDialogItem(QmlHarness &harness, const char *name)
{
    QQuickItem *item = nullptr;
    harness.waitFor([&] {
        item = harness.find(QString::fromLatin1(name));
        return item && item->isVisible();
    });
    return item;
}

TEST(QuickFileDialogService, ASaveDialogShowsTitleAndNameAndAnswersThePathOrNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(fileDialogHost)) << harness.lastErrors().join('\n').toStdString();
    QuickFileDialogService service(folder.path());

    Captured<QString> saved;
    capture(service.saveFile(QStringLiteral("导出订单"), QStringLiteral("orders.xlsx"), {QStringLiteral("xlsx")}), &saved);
    QQuickItem *title = openDialogItem(harness, "dialogTitleBarLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("导出订单"));
    QQuickItem *name = openDialogItem(harness, "fileNameTextField");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("orders.xlsx"));
    ASSERT_NE(service.openDialog(), nullptr);
    EXPECT_EQ(service.openDialog()->property("nameFilters").toStringList(), QStringList{QStringLiteral("*.xlsx")});

    // A second request while the dialog is open gets nothing, and the first one stays open.
    Captured<QString> second;
    capture(service.openFile(QStringLiteral("again"), {}), &second);
    EXPECT_TRUE(second.done);
    EXPECT_FALSE(second.value.has_value());

    QMetaObject::invokeMethod(service.openDialog(), "accept");
    ASSERT_TRUE(harness.waitFor([&] { return saved.done; }));
    ASSERT_TRUE(saved.value.has_value());
    EXPECT_EQ(*saved.value, QDir(folder.path()).filePath(QStringLiteral("orders.xlsx")));
    EXPECT_FALSE(saved.value->startsWith(QStringLiteral("file:")));
    ASSERT_TRUE(harness.waitFor([&] { return service.openDialog() == nullptr; }));

    // Rejected: none.
    Captured<QString> cancelled;
    capture(service.saveFile(QStringLiteral("导出订单"), QStringLiteral("orders.xlsx"), {}), &cancelled);
    ASSERT_NE(openDialogItem(harness, "dialogTitleBarLabel"), nullptr);
    QMetaObject::invokeMethod(service.openDialog(), "reject");
    ASSERT_TRUE(harness.waitFor([&] { return cancelled.done; }));
    EXPECT_FALSE(cancelled.value.has_value());
}

TEST(QuickFileDialogService, AnOpenDialogLimitedToXlsxOffersNothingElse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *file : {"goods.xlsx", "notes.txt", "goods.csv", "old.xls"}) {
        QFile made(QDir(folder.path()).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    }
    QmlHarness harness;
    ASSERT_TRUE(harness.loadData(fileDialogHost)) << harness.lastErrors().join('\n').toStdString();
    QuickFileDialogService service(folder.path());

    Captured<QString> chosen;
    capture(service.openFile(QStringLiteral("导入商品"), {QStringLiteral("Excel (*.xlsx)")}), &chosen);
    QQuickItem *first = openDialogItem(harness, "fileDialogDelegate0");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(harness.settleScene());
    if (const QString dir = qEnvironmentVariable("CASHIER_SCREENSHOT_DIR"); !dir.isEmpty())
        harness.grab(dir + QStringLiteral("/file_dialog_open.png"));
    QStringList offered;
    for (int i = 0;; ++i) {
        QQuickItem *row = harness.find(QStringLiteral("fileDialogDelegate%1").arg(i));
        if (!row)
            break;
        offered << row->property("fileName").toString();
    }
    EXPECT_EQ(offered, QStringList{QStringLiteral("goods.xlsx")});

    // The cashier picks the file in the list and accepts. The list may have been rebuilt since its
    // first row showed: the row is looked up again.
    ASSERT_TRUE(harness.click(QStringLiteral("fileDialogDelegate0")));
    ASSERT_TRUE(harness.settleScene());
    QMetaObject::invokeMethod(service.openDialog(), "accept");
    ASSERT_TRUE(harness.waitFor([&] { return chosen.done; }));
    ASSERT_TRUE(chosen.value.has_value());
    EXPECT_EQ(*chosen.value, QDir(folder.path()).filePath(QStringLiteral("goods.xlsx")));
}

TEST(FileDialogServiceSeam, UnsetItAnswersNoneAndTheStandInAnswersItsScript)
{
    FileDialogService::setService(nullptr);
    Captured<QString> none;
    capture(FileDialogService::save(QStringLiteral("t"), QStringLiteral("a.xlsx"), {}), &none);
    EXPECT_TRUE(none.done);
    EXPECT_FALSE(none.value.has_value());
    EXPECT_TRUE(UnsetSeamLog::reported(QStringLiteral("FileDialogService.service")));
    EXPECT_FALSE(FileDialogService::seamEntries().value(0).set);

    auto fake = std::make_shared<FakeFileDialogService>();
    fake->answerPath(QStringLiteral("/tmp/a.xlsx"));
    fake->answerCancel();
    FileDialogService::setService(fake);
    Captured<QString> path;
    Captured<QString> cancel;
    capture(FileDialogService::save(QStringLiteral("导出"), QStringLiteral("a.xlsx"), {QStringLiteral("xlsx")}), &path);
    capture(FileDialogService::open(QStringLiteral("导入"), {QStringLiteral("xlsx")}), &cancel);
    EXPECT_EQ(path.value, QStringLiteral("/tmp/a.xlsx"));
    EXPECT_TRUE(cancel.done);
    EXPECT_FALSE(cancel.value.has_value());
    ASSERT_EQ(fake->calls.size(), 2);
    EXPECT_TRUE(fake->calls[0].save);
    EXPECT_EQ(fake->calls[0].proposedName, QStringLiteral("a.xlsx"));
    EXPECT_FALSE(fake->calls[1].save);
    EXPECT_EQ(fake->calls[1].title, QStringLiteral("导入"));
    EXPECT_EQ(FileDialogService::normalisedFilters({QStringLiteral("xlsx"), QStringLiteral(".csv"),
                                                    QStringLiteral("Excel (*.xlsx *.xls)")}),
              (QStringList{"*.xlsx", "*.csv", "Excel (*.xlsx *.xls)"}));
    FileDialogService::setService(nullptr);
}

} // namespace

namespace {

// The save dialog on a 1920 x 1080 main window, in each complete language, over a folder whose
// files and their times are fixed: dialog/file_dialog_save_<language>.png.
class FileDialogLooks : public ::testing::TestWithParam<std::pair<const char *, const char *>> {};

TEST_P(FileDialogLooks, TheSaveDialog)
{
    const auto [language, country] = GetParam();
    MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
    // Its own folder, so that runs side by side never share one; the few pixels of the folder's
    // random name in the path bar stay within the tolerance.
    QTemporaryDir root(QDir::temp().filePath(QStringLiteral("cashier_file_dialog_XXXXXX")));
    ASSERT_TRUE(root.isValid());
    const QString folder = root.path();
    for (const char *file : {"orders_2026-12-01.xlsx", "orders_2026-12-08.xlsx"}) {
        QFile made(QDir(folder).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("xlsx");
        made.flush();
        ASSERT_TRUE(made.setFileTime(QDateTime(QDate(2026, 12, 15), QTime(9, 30)), QFileDevice::FileModificationTime));
    }
    QmlHarness harness;
    MessagesController::instance().addEngine(&harness.engine());
    harness.setWindowSize({1920, 1080});
    ASSERT_TRUE(harness.loadData("import QtQuick\nRectangle { width: 1920; height: 1080; color: \"#F4F5F7\" }\n")) << harness.lastErrors().join('\n').toStdString();
    QuickFileDialogService service(folder);
    Captured<QString> saved;
    capture(service.saveFile(Messages::text("account_authorization_orderOrderExport"), QStringLiteral("orders_2026-12-15.xlsx"),
                             {QStringLiteral("Excel (*.xlsx)")}),
            &saved);
    ASSERT_NE(openDialogItem(harness, "fileDialogDelegate1"), nullptr);
    ASSERT_TRUE(harness.settleScene());
    EXPECT_TRUE(Screenshot::compare(harness.grab(), QStringLiteral("dialog/file_dialog_save_%1_%2.png")
                                                 .arg(QString::fromLatin1(language), QString::fromLatin1(country)),
                                    0.02));
    QMetaObject::invokeMethod(service.openDialog(), "reject");
    ASSERT_TRUE(harness.waitFor([&] { return saved.done; }));
}

INSTANTIATE_TEST_SUITE_P(Languages, FileDialogLooks, ::testing::Values(std::pair{"zh", "CN"}, std::pair{"en", "US"}),
                         [](const auto &info) { return std::string(info.param.first) + info.param.second; });

} // namespace

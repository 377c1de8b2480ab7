// zh_HK is generated from zh_CN by scripts/make_zh_hk.py (OpenCC and its Hong Kong wording); the
// committed table must be what a fresh run gives, so a zh_CN change without the run shows here.

#include "intl/messages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The macro is a string literal joined at compile time, and `cleanPath` folds the dots as text: a
// data dir of `/src/tests/data` gives `/src`.
QString zhHkSourceRoot() { return QDir::cleanPath(QStringLiteral(CASHIER_TEST_DATA_DIR "/../..")); }

// A file that cannot be opened reads as empty bytes, just like an empty file, so callers cannot
// tell the two apart.
QByteArray zhHkReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ZhHkTable, IsAFreshRunOfTheScriptWithZhCnKeys)
{
    const QString root = zhHkSourceRoot();
    const QByteArray committed = zhHkReadFile(root + QStringLiteral("/cashier/intl/zh_HK.json"));
    const std::optional<Messages::Table> hk = Messages::parseTable(committed);
    const std::optional<Messages::Table> zh = Messages::parseTable(zhHkReadFile(root + QStringLiteral("/cashier/intl/zh_CN.json")));
    ASSERT_TRUE(hk && zh);
    QStringList differ;
    // Keys are compared both ways and gathered first, so one failure names them all; the later
    // `EXPECT` lets the regeneration still run.
    for (auto it = zh->cbegin(); it != zh->cend(); ++it)
        if (!hk->contains(it.key()))
            differ << "missing " + it.key();
    for (auto it = hk->cbegin(); it != hk->cend(); ++it)
        if (!zh->contains(it.key()))
            differ << "not in zh_CN " + it.key();
    EXPECT_TRUE(differ.isEmpty()) << differ.join(u", ").toStdString();

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The skip stands after the key comparison, so a machine without the tools still checks the
    // keys.
    if (QStandardPaths::findExecutable(QStringLiteral("opencc")).isEmpty() || python.isEmpty())
        GTEST_SKIP() << "opencc or python3 is not on PATH (scripts/setup.sh installs them): zh_HK.json not regenerated";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The script writes into a temporary directory, which leaves the committed file untouched.
    const QString fresh = dir.filePath(QStringLiteral("zh_HK.json"));
    QProcess run;
    // Merged channels put the script's error text into `output`, which the failures below print.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(python, {root + QStringLiteral("/scripts/make_zh_hk.py"), QStringLiteral("--output"), fresh});
    // This is also false when the process could not start. The limit is two minutes.
    ASSERT_TRUE(run.waitForFinished(120000)) << "make_zh_hk.py did not end";
    const QString output = QString::fromUtf8(run.readAll());
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
    ASSERT_EQ(run.exitCode(), 0) << output.toStdString();
    const QByteArray generated = zhHkReadFile(fresh);
    if (generated == committed)
        return;
    // Name what differs, so that the fix is plain: run the script, or mend an override.
    const std::optional<Messages::Table> again = Messages::parseTable(generated);
    ASSERT_TRUE(again.has_value()) << output.toStdString();
    QStringList texts;
    // A key absent from the committed table shows as `committed ""`.
    for (auto it = again->cbegin(); it != again->cend(); ++it)
        if (hk->value(it.key()) != it.value())
            texts << QStringLiteral("%1: committed \"%2\", fresh \"%3\"").arg(it.key(), hk->value(it.key()), it.value());
    texts.sort();
    // The count covers all differing texts, but at most 60 are printed.
    ADD_FAILURE() << "zh_HK.json is not a fresh run of scripts/make_zh_hk.py (" << texts.size()
                  << " texts differ; none: the file's form or key order differs):\n"
                  << texts.mid(0, 60).join(u'\n').toStdString();
}

} // namespace

/*
 * Checks how DeploymentConfig reads an INI-like file, falls back to defaults and finds its file.
 * The tests write a configuration into a temporary directory, load it by path or through
 * CASHIER_CONF, and read it back by "section/key".
 */
#include "utils/deployment_config.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The directory must outlive the use of the returned path, as QTemporaryDir removes its content
// when destroyed. The local QFile closes on return, so the text is written out before the caller
// loads it.
QString writeConf(const QTemporaryDir &dir, const QByteArray &text)
{
    const QString path = dir.filePath(QStringLiteral("cashier.conf"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

TEST(DeploymentConfig, ReadsValuesListsAndKeepsDefaults)
{
    QTemporaryDir dir;
    const QString path = writeConf(dir, "[server]\n"
                                        "base_url_pro = https://a.test/\n"
                                        "hosts = a.test, b.test ,,c.test\n"
                                        "[mail]\n"
                                        "secret = \"p,w=1\"\n");
    DeploymentConfig config;
    ASSERT_TRUE(config.loadFile(path));
    EXPECT_EQ(config.sourcePath(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(config.value(QStringLiteral("server/base_url_pro")), QStringLiteral("https://a.test/"));
    // Items are trimmed and the empty one between the two commas is dropped, which leaves three.
    EXPECT_EQ(config.list(QStringLiteral("server/hosts")),
              (QStringList{QStringLiteral("a.test"), QStringLiteral("b.test"), QStringLiteral("c.test")}));
    // The quotes go, while the comma and the equals sign stay part of the value.
    EXPECT_EQ(config.value(QStringLiteral("mail/secret")), QStringLiteral("p,w=1"));
    EXPECT_EQ(config.value(QStringLiteral("server/missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(config.list(QStringLiteral("server/none"), {QStringLiteral("x")}), QStringList{QStringLiteral("x")});
}

TEST(DeploymentConfig, MissingFileChangesNothingAndTheEnvironmentPathComesFirst)
{
    DeploymentConfig config;
    config.set(QStringLiteral("server/base_url_pro"), QStringLiteral("https://kept/"));
    EXPECT_FALSE(config.loadFile(QStringLiteral("/nonexistent/cashier.conf")));
    EXPECT_EQ(config.value(QStringLiteral("server/base_url_pro")), QStringLiteral("https://kept/"));

    QTemporaryDir dir;
    const QString path = writeConf(dir, "[server]\nbase_url_dev = https://dev.test/\n");
    // Must be set before searchPaths() and load(), and removed afterwards because the environment
    // belongs to the whole process.
    qputenv("CASHIER_CONF", path.toUtf8());
    EXPECT_EQ(DeploymentConfig::searchPaths().value(0), path);
    config.load();
    EXPECT_EQ(config.value(QStringLiteral("server/base_url_dev")), QStringLiteral("https://dev.test/"));
    qunsetenv("CASHIER_CONF");
}

} // namespace

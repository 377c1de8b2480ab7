#include "golden_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QString GoldenFile::path(const QString &relative)
{
    return QStringLiteral(CASHIER_TEST_DATA_DIR) + u'/' + relative;
}

QString GoldenFile::read(const QString &relative)
{
    QFile f(path(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

::testing::AssertionResult GoldenFile::compare(const QString &relative, const QString &actual)
{
    const QString ref = path(relative);
    const QString fail = ref + QStringLiteral(".fail");
    if (qEnvironmentVariableIntValue("CASHIER_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(ref).absolutePath());
        QFile f(ref);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << ref.toStdString();
        f.write(actual.toUtf8());
        QFile::remove(fail);
        return ::testing::AssertionSuccess();
    }
    QFile f(ref);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "missing golden file " << ref.toStdString()
                                             << " (run with CASHIER_UPDATE_GOLDEN=1 to create it)";
    const QString expected = QString::fromUtf8(f.readAll());
    if (expected == actual) {
        QFile::remove(fail);
        return ::testing::AssertionSuccess();
    }
    QFile out(fail);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(actual.toUtf8());
    out.close();
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), ref, fail});
    diff.waitForFinished(10000);
    return ::testing::AssertionFailure() << "golden mismatch: " << relative.toStdString() << "\n"
                                         << diff.readAllStandardOutput().toStdString();
}

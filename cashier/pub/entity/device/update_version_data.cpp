/*
 * Describes the update reply and its detail record through static field tables, and decides
 * whether a published version is newer than the running one. isNewerThan turns down a missing name
 * first, then isNewerVersion splits both texts with versionParts and compares the numbers from the
 * left.
 */
#include "pub/entity/device/update_version_data.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

#include <algorithm>

CASHIER_RECORD_IMPL(UpdateVersionData::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(appType), CASHIER_FIELD(createTime), CASHIER_FIELD(createUser),
        CASHIER_FIELD(forceUpdate), CASHIER_FIELD(id), CASHIER_FIELD(newUrl),
        CASHIER_FIELD(platformType), CASHIER_FIELD(publishTime), CASHIER_FIELD(updateDesc),
        CASHIER_FIELD(updateTime), CASHIER_FIELD(updateUser), CASHIER_FIELD(versionName),
        CASHIER_FIELD(versionStatus), CASHIER_FIELD(toastUpdate),
    });
    return m;
}

CASHIER_RECORD_IMPL(UpdateVersionData)
{
    static const entity::RecordMeta m("UpdateVersionData", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(UpdateVersionData);

namespace {

QList<qint64> versionParts(QString version)
{
    version = version.trimmed();
    if (version.startsWith(QLatin1Char('v')) || version.startsWith(QLatin1Char('V')))
        version.remove(0, 1);
    QList<qint64> parts;
    for (const auto &part : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const qint64 n = part.trimmed().toLongLong(&ok);
        // toLongLong also fails on mixed text and on overflow, so "1.2-beta" gives 1, 0 and ranks
        // below "1.2".
        parts.append(ok ? n : 0);
    }
    return parts;
}

} // namespace

bool UpdateVersionData::isNewerVersion(const QString &candidate, const QString &running)
{
    const auto a = versionParts(candidate);
    const auto b = versionParts(running);
    const qsizetype shared = std::min(a.size(), b.size());
    // The first differing part decides: "1.10" beats "1.9" because 10 > 9 as numbers, where a text
    // comparison would say the opposite.
    for (qsizetype i = 0; i < shared; ++i) {
        if (a[i] != b[i])
            return a[i] > b[i];
    }
    // Length decides here: "1.2.0" is newer than "1.2", while identical versions give false.
    return a.size() > b.size();
}

bool UpdateVersionData::Detail::isNewerThan(const QString &runningVersion) const
{
    if (!versionName || versionName->trimmed().isEmpty())
        return false;
    return isNewerVersion(*versionName, runningVersion);
}

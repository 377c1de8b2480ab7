#pragma once

#include "pub/entity/base/reply_shapes.h"

// The newest published version, for the self-update check.
struct UpdateVersionData {
    struct Detail {
        std::optional<QString> appType;
        std::optional<qint64> createTime;
        std::optional<QString> createUser;
        std::optional<QString> forceUpdate; // "1": download button only
        std::optional<QString> id;
        std::optional<QString> newUrl;
        std::optional<QString> platformType;
        std::optional<qint64> publishTime;
        std::optional<QString> updateDesc;
        std::optional<qint64> updateTime;
        std::optional<QString> updateUser;
        std::optional<QString> versionName; // dot-separated, optionally with a leading "v"
        std::optional<QString> versionStatus;
        std::optional<QString> toastUpdate; // "1": show the dialog after an automatic check
        CASHIER_RECORD(Detail)

        // Whether versionName is newer than `runningVersion`; false when versionName is empty.
        bool isNewerThan(const QString &runningVersion) const;
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(UpdateVersionData)

    // Compares two versions: a leading "v" dropped, the dot-separated parts compared as integers from
    // the left (a part that is no number counts as 0), the one with more parts newer when all shared
    // parts are equal.
    static bool isNewerVersion(const QString &candidate, const QString &running);
};

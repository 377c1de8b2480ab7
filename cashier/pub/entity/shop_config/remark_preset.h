#pragma once

#include <QString>
#include <optional>

// The fields of a preset remark or reason that the grouped presets (ShopRemarks) and the flat list
// (RemarkRows) share; the grouped ones have "source" besides. Every member has an initialiser so that
// a preset made in the program can name just the members it sets.
struct RemarkPreset {
    std::optional<qint64> createTime = {};
    std::optional<QString> createUser = {};
    std::optional<QString> id = {};
    std::optional<QString> merchId = {};
    std::optional<QString> remark = {};
    std::optional<QString> remarkTypeId = {};
    std::optional<QString> shopId = {};
    std::optional<QString> status = {};
    std::optional<qint64> updateTime = {};
    std::optional<QString> updateUser = {};
};

#pragma once

#include <QList>
#include <QString>

#include <optional>

// One entry of a list being sorted: its id and the name shown.
struct Operate {
    QString id;
    QString name;
    bool operator==(const Operate &) const = default;
};

// The order the sort dialog shows and sends: the single source of both.
struct GoodsBatchSortDialogState {
    std::optional<int> sortType;
    std::optional<QString> groupId; // the classification whose goods are sorted
    std::optional<QList<Operate>> operateList;
};

#pragma once

#include <QString>
#include <QStringList>

// The five per-cashier topic names: prefix, kind segment and cashier id. Compared by exact text
// equality everywhere.
class TopicApis {
public:
    static QString printTopic();
    static QString orderTopic();
    static QString goodsTopic();
    static QString takeoutTopic();
    static QString callNumberTopic();
};

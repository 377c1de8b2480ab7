#pragma once

#include <QString>
#include <QStringList>

// Collects the program's log lines (and every other Qt message) while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    // Lines that contain `text`.
    QStringList matching(const QString &text) const;
    void clear();
};

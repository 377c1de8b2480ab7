#pragma once

#include <QString>

// The HTTP-DNS resolver's own daily log, "httpdns_<yyyy-MM-dd>.log" in the application support
// directory, kept apart from the program's log writer. Lines are "HH:mm:ss" + "：" + message + " ".
// Writing never blocks and never fails towards the caller; items are written in call order and an
// item goes to the file of the day of its call.
void writeHttpDnsLog(const QString &message);

namespace httpdns {
// The file name of a day's log.
QString logFileName(const QDate &date);
// Items are waiting or being written.
bool logPending();
// Drops the queue and the open file (tests that move the support directory).
void resetLogForTests();
} // namespace httpdns

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The status request a job ends with, and the printer's answer. A receipt printer handles ESC/POS
// GS r 1 (its paper sensors) only after every byte before it; a label printer answers the TSPL
// status query ESC ! ? with its state byte. Which printers have ever answered is remembered for the
// process: a printer that answered once is expected to answer every job from then on, one that
// never did may not know the request.
namespace PrinterStatus {

QByteArray escPosRequest();
QByteArray tsplRequest();

struct Answer {
    // Empty when the printer is ready, else why it is not (paper out, cover open...).
    QString fault;
};
// The answer in the bytes the printer sent after the request, once they hold one.
std::optional<Answer> read(bool escPos, const QByteArray &bytes);

bool hasAnswered(const QString &printerIp);
void noteAnswered(const QString &printerIp);
// Forgets every printer (tests).
void forgetAll();

} // namespace PrinterStatus

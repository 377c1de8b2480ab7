#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The status request a job ends with, and the printer's answer. A receipt printer handles ESC/POS
// GS r 1 (its paper sensors) only after every byte before it; a label printer answers the TSPL
// status query ESC ! ? with its state byte. Which printers have ever answered is remembered with the
// settings, by address, across starts: a printer that answered once is expected to answer every job
// from then on (a jammed or paper-out printer's first job after a start is not counted printed on
// its acknowledged bytes), one that never did may not know the request.
namespace PrinterStatus {

QByteArray escPosRequest();
QByteArray tsplRequest();

struct Answer {
    // Empty when the printer is ready, else why it is not (paper out, cover open...).
    QString fault;
};
// The answer in the bytes the printer sent after the request, once they hold one.
std::optional<Answer> read(bool escPos, const QByteArray &bytes);

// The settings key of the printers known to answer: a list of addresses.
inline constexpr const char *rememberedKey = "printersAnsweringStatus";

bool hasAnswered(const QString &printerIp);
// Any thread; the printer is kept with the settings too (on the UI thread).
void noteAnswered(const QString &printerIp);
// Takes in the printers the settings remember, once the settings are open (UI thread, before the
// first job: the printer manager calls it as it sets up a printer).
void loadRemembered();
// Forgets every printer, and with `alsoRemembered` what the settings keep too (tests; without it,
// as a new start finds it before loadRemembered()).
void forgetAll(bool alsoRemembered = true);

} // namespace PrinterStatus

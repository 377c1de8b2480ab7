#pragma once

#include "net/cancel_token.h"
#include "net/net_request.h"

#include <functional>

#include <QString>

#include <optional>

// What every spreadsheet export does with the file a download left: the server may send the sheet
// compressed (the exports ask for any encoding) or, when it refuses, its JSON envelope in place of
// a sheet. One check serves the reports, the order records and the credit orders.
namespace SpreadsheetExport {

// How far a compressed sheet may grow when it is decoded: past either limit the decoding stops and
// the partial file goes (a reply of a megabyte could otherwise write gigabytes, and then the
// settings, the pending payments and the logs could no longer be written).
struct DecodeLimits {
    qint64 maxBytes = qint64(512) * 1024 * 1024;
    // The decoded size over the downloaded size, counted once the output passes ratioFromBytes (a
    // sheet packs to a tenth or so; a bomb to a thousandth and less).
    qint64 maxRatio = 1000;
    qint64 ratioFromBytes = qint64(16) * 1024 * 1024;
};
// Turns a body saved with "Content-Encoding" gzip or deflate back into the sheet itself, in place.
// True when the file is now plain (also when it was never encoded); false when it could not be
// decoded or grew past the limits (then `pastLimits`, when given, is set).
bool decodeInPlace(const NetReply &reply, const QString &path, const DecodeLimits &limits = {},
                   bool *pastLimits = nullptr);

// Makes the folder of the file the cashier chose when it does not exist yet (a name typed into the
// save dialog may lead into one). False, with the toast "export_folder_failed" and a log line with
// `what`, when it cannot be made: the export is then not sent.
bool prepareFolder(const QString &path, const QString &what);

// The server's refusal when the saved file is its JSON envelope (or an error status) rather than a
// sheet: "export_failed_reason" with the server's "retMsg" as the reason when its "retCode" is one
// of failure; without one (the message of a reply that calls itself a success "00" is none), the
// code, the status or that no sheet came.
std::optional<QString> refusal(const NetReply &reply, const QString &path);

// Keeps the file at `path` only when it holds a sheet: no reply (the failure was already told)
// touches nothing, since a failed download never writes its file; a body that cannot be decoded or a refusal removes the file, is logged
// with `what` and toasted. True when a sheet was kept.
bool keep(const std::optional<NetReply> &reply, const QString &path, const QString &what);

// The progress handler of an export that tells every report with a known total while `token`
// stands: "downloadComplete" once all has come, and each time "exportProgress:" with the share
// received in percent to two decimals.
std::function<void(qint64 received, qint64 total)> progressToasts(CancelTokenPtr token);

} // namespace SpreadsheetExport

/*
 * Decides whether a finished download is a sheet worth keeping. keep() first undoes the content
 * encoding in the file itself, then looks for a JSON envelope or an error status in the decoded
 * bytes, and removes the file with a log line and a toast when either step fails. prepareFolder()
 * belongs before the request and progressToasts() during the transfer. Nothing is shared between
 * calls: the file at the path carries the result from step to step.
 */
#include "pub/widget/dialog/spreadsheet_export.h"

#include "intl/messages.h"
#include "pub/constants/reply_codes.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <zlib.h>

namespace {

// Gives the first matching header, lower-cased, so the caller can compare exactly. A list such as
// "gzip, deflate" comes back whole and matches none of the encodings handled below.
QByteArray contentEncoding(const NetReply &reply)
{
    for (const auto &[name, value] : reply.headers)
        if (name.compare("Content-Encoding", Qt::CaseInsensitive) == 0)
            return value.trimmed().toLower();
    return QByteArray();
}

// Inflates `in` into `out`; windowBits as zlib takes them (15 + 32: zlib or gzip wrapper, -15: raw).
// Stops, false, once the output passes the limits: a small reply must not fill the disk.
bool inflateFile(QFile &in, QSaveFile &out, int windowBits, const SpreadsheetExport::DecodeLimits &limits,
                 const QString &path, bool &pastLimits)
{
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return false;
    QByteArray input;
    QByteArray output(1 << 16, Qt::Uninitialized);
    int status = Z_OK;
    bool ok = true;
    qint64 written = 0;
    // At least 1, so that the ratio below never divides by zero.
    const qint64 encoded = qMax<qint64>(1, in.size());
    while (ok && status != Z_STREAM_END) {
        input = in.read(1 << 16);
        if (input.isEmpty()) {
            ok = false; // the stream ended before its end mark
            break;
        }
        stream.next_in = reinterpret_cast<Bytef *>(input.data());
        stream.avail_in = uInt(input.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(output.data());
            stream.avail_out = uInt(output.size());
            status = inflate(&stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) {
                ok = false;
                break;
            }
            const qint64 produced = output.size() - qint64(stream.avail_out);
            written += produced;
            // Checked before the write, so the chunk that crosses a limit never reaches the disk.
            // With the default limits a download of 10000 bytes is stopped just after the output
            // passes 16 MiB, as 16777217 / 10000 is already 1677. One of 20000 bytes stands at 838
            // there and goes on until the whole-number quotient reaches 1001, at 20020000 bytes.
            if (written > limits.maxBytes || (written > limits.ratioFromBytes && written / encoded > limits.maxRatio)) {
                LogWork::writeLog(QStringLiteral("导出文件解压后超过上限(%1字节，或%2倍于%3字节的下载)，已停止并删除: ")
                                          .arg(limits.maxBytes)
                                          .arg(limits.maxRatio)
                                          .arg(encoded)
                                      + path,
                                  LogErrorType::netError);
                pastLimits = true;
                ok = false;
                break;
            }
            if (out.write(output.constData(), produced) != produced) {
                ok = false;
                break;
            }
        } while (stream.avail_out == 0 && status != Z_STREAM_END);
    }
    inflateEnd(&stream);
    return ok;
}

// Reads the download while QSaveFile collects the output in a temporary file, and only commit()
// puts that in place of the original. After a failure the path still holds the encoded bytes,
// which is what lets decodeInPlace() try a second format on them.
bool inflateInPlace(const QString &path, int windowBits, const SpreadsheetExport::DecodeLimits &limits, bool &pastLimits)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (!inflateFile(in, out, windowBits, limits, path, pastLimits)) {
        out.cancelWriting();
        return false;
    }
    // Windows does not let an open file be replaced, so the source is closed before the commit.
    in.close();
    return out.commit();
}

} // namespace

namespace SpreadsheetExport {

bool decodeInPlace(const NetReply &reply, const QString &path, const DecodeLimits &limits, bool *pastLimits)
{
    bool past = false;
    // Every return goes through here, so `pastLimits` is written on success too and the caller
    // never reads an old value.
    const auto done = [&](bool decoded) {
        if (pastLimits)
            *pastLimits = past;
        return decoded;
    };
    const QByteArray encoding = contentEncoding(reply);
    if (encoding.isEmpty() || encoding == "identity")
        return done(true);
    if (encoding == "gzip" || encoding == "x-gzip")
        return done(inflateInPlace(path, 15 + 32, limits, past));
    // "deflate" is meant to be zlib-wrapped, but some servers send the raw stream.
    if (encoding == "deflate")
        return done(inflateInPlace(path, 15 + 32, limits, past) || (!past && inflateInPlace(path, -15, limits, past)));
    // Any other encoding, such as "br", counts as not decodable, with `past` still false.
    return done(false);
}

// Expects the file already decoded: a compressed envelope would not begin with a brace and could
// pass for a sheet.
std::optional<QString> refusal(const NetReply &reply, const QString &path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.read(1 << 20).trimmed();
    const QJsonDocument doc = content.startsWith('{') ? QJsonDocument::fromJson(content) : QJsonDocument();
    // A sheet needs all three: no JSON object in the file, a reply not marked as JSON and a status
    // below 400. A JSON object is refused even with status 200 and a success code, and then the
    // reason is that no sheet came.
    if (!doc.isObject() && !reply.isJson && reply.statusCode < 400)
        return std::nullopt;
    const QJsonObject envelope = doc.object();
    const QString code = envelope.value(QStringLiteral("retCode")).toString();
    const QString message = envelope.value(QStringLiteral("retMsg")).toString().trimmed();
    // The server's words are used only beside a failure code; a message without a code falls
    // through to the reasons below.
    if (!message.isEmpty() && !code.isEmpty() && code != ReplyCode::success)
        return Messages::text(QStringLiteral("export_failed_reason"), {message});
    // Without the server's own words the export still says why it failed.
    QString reason;
    if (!code.isEmpty() && code != ReplyCode::success)
        reason = Messages::text(QStringLiteral("export_reason_server_code"), {code.left(20)});
    else if (reply.statusCode >= 400)
        reason = Messages::text(QStringLiteral("export_reason_server_status"), {QString::number(reply.statusCode)});
    else
        reason = Messages::text("export_reason_no_sheet");
    return Messages::text(QStringLiteral("export_failed_reason"), {reason});
}

bool prepareFolder(const QString &path, const QString &what)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath() also returns true when the folder is already there.
    if (QDir().mkpath(folder))
        return true;
    LogWork::writeLog(what + QStringLiteral(" export: cannot make the folder ") + folder, LogErrorType::exceptionError);
    AppToast::showToastCenter(Messages::text("export_folder_failed"));
    return false;
}

bool keep(const std::optional<NetReply> &reply, const QString &path, const QString &what)
{
    // A failed transfer never replaced the file (the download writes it whole or not at all):
    // whatever stood at the path before stays.
    if (!reply)
        return false;
    std::optional<QString> refused;
    bool pastLimits = false;
    // Decoding comes before the refusal check, which reads the file as plain text. The empty
    // braces mean the default limits, the same ones the message quotes: 536870912 bytes shown as
    // 512.
    if (!decodeInPlace(*reply, path, {}, &pastLimits))
        refused = Messages::text(QStringLiteral("export_failed_reason"),
                                 {pastLimits ? Messages::text(QStringLiteral("export_reason_over_limit"),
                                                              {QString::number(DecodeLimits{}.maxBytes / (1024 * 1024))})
                                             : Messages::text("export_reason_unreadable")});
    else
        refused = refusal(*reply, path);
    if (!refused)
        return true;
    // Both kinds of failure end here, and the path then holds either the undecoded download or an
    // envelope, neither of which can be opened as a sheet.
    QFile::remove(path);
    LogWork::writeLog(what + QStringLiteral(" export refused: ") + *refused, LogErrorType::netError);
    AppToast::showToastCenter(*refused);
    return false;
}

std::function<void(qint64, qint64)> progressToasts(CancelTokenPtr token)
{
    return [token](qint64 received, qint64 total) {
        // No length given (-1): no share to show.
        if (total <= 0 || token->isCancelled())
            return;
        // For example, 512 of 2048 bytes gives 25.00%. The last report shows two toasts, the
        // completion text and then 100.00%.
        const double ratio = double(received) / double(total);
        if (received == total)
            AppToast::showToastCenter(Messages::text("downloadComplete"));
        AppToast::showToastCenter(Messages::text("exportProgress") + QStringLiteral(":")
                                  + QString::number(ratio * 100, 'f', 2) + QStringLiteral("%"));
    };
}

} // namespace SpreadsheetExport

/*
 * Reads the keys that surround a reply's payload and logs replies that cannot be read.
 * readEnvelope notes the server's code and message in the error before it checks tipsDetail or the
 * kinds of the two keys, so these failures can still report what the server said.
 */
#include "pub/entity/base/base_result.h"

#include "pub/entity/base/record_meta.h"
#include "pub/log/log_work.h"

namespace entity {

CASHIER_RECORD_IMPL(TipsDetail)
{
    static const RecordMeta m("TipsDetail", Style::handWritten, {
        CASHIER_FIELD(itemMessage),
        CASHIER_FIELD(relatedItemMessage),
    });
    return m;
}

namespace detail {

namespace {

// A value of another kind gives an empty optional and no error here; readEnvelope reports it later
// through badEnvelopeKey.
std::optional<QString> textOrNothing(const Json *v)
{
    if (v && v->is_string())
        return QString::fromStdString(v->get_ref<const std::string &>());
    return std::nullopt;
}

// Returns false in every case, so that readEnvelope can return the call itself. Null and text must
// be ruled out before, since whatever is left over is called an integer.
bool badEnvelopeKey(const Json &value, ReplyReadError &error, const char *key)
{
    error.error.path = QString::fromLatin1(key);
    error.error.message = QStringLiteral("expected a text, got %1")
                              .arg(value.is_object() ? QStringLiteral("an object")
                                   : value.is_array() ? QStringLiteral("a list")
                                   : value.is_boolean() ? QStringLiteral("a boolean")
                                   : value.is_number_float() ? QStringLiteral("a real")
                                   : QStringLiteral("an integer"));
    return false;
}

} // namespace

bool readEnvelope(const Json &reply, EnvelopeKeys &keys, ReplyReadError &error)
{
    if (!reply.is_object()) {
        error.error = ReadError{QString(), QStringLiteral("the reply is not an object")};
        return false;
    }
    const auto find = [&reply](const char *key) -> const Json * {
        const auto it = reply.find(key);
        return it == reply.end() ? nullptr : &*it;
    };
    const Json *code = find("retCode");
    const Json *msg = find("retMsg");
    // With retCode "05" and a list as tipsDetail, the read fails but error.retCode is "05", so
    // isServerFailure() is true.
    error.retCode = textOrNothing(code);
    error.retMsg = textOrNothing(msg);

    const Json *tips = find("tipsDetail");
    if (tips && !tips->is_null()) {
        auto read = RecordIo::readAs<TipsDetail>(*tips, false);
        if (!read) {
            error.error = std::move(read.error());
            // An itemMessage of 5 gives the path tipsDetail.itemMessage; a tipsDetail that is
            // itself a list has an empty path and gives tipsDetail without a dot.
            error.error.path = error.error.path.isEmpty() ? QStringLiteral("tipsDetail")
                                                          : QStringLiteral("tipsDetail.") + error.error.path;
            return false;
        }
        keys.tipsDetail = std::move(*read);
    }
    if (code && !code->is_null() && !code->is_string())
        return badEnvelopeKey(*code, error, "retCode");
    if (msg && !msg->is_null() && !msg->is_string())
        return badEnvelopeKey(*msg, error, "retMsg");
    // Copied, so error holds both texts after a success too: callers must go by the returned bool.
    keys.retCode = error.retCode;
    keys.retMsg = error.retMsg;
    return true;
}

void logReplyFailure(const QString &typeName, const ReplyReadError &error)
{
    // Both places are filled by one arg() call, so a %1 within the error text is not replaced in
    // turn.
    QString text = QStringLiteral("cannot read the reply as %1: %2").arg(typeName, error.error.toString());
    if (error.retCode)
        text += QStringLiteral(" (retCode %1)").arg(*error.retCode);
    LogWork::writeLog(text, LogErrorType::dataParserError);
}

} // namespace detail

} // namespace entity

/*
 * Holds the header access of a request and the text forms of methods and failures. Headers stay in
 * an ordered list of pairs, so lookups scan it and compare names without letter case.
 */
#include "net/net_request.h"

QByteArray methodName(Method method)
{
    switch (method) {
    case Method::GET: return QByteArrayLiteral("GET");
    case Method::POST: return QByteArrayLiteral("POST");
    case Method::DELETE: return QByteArrayLiteral("DELETE");
    case Method::PUT: return QByteArrayLiteral("PUT");
    }
    // Reached only for a value outside the enumeration, since each named method returns above.
    return QByteArrayLiteral("POST");
}

namespace {
bool netRequestSameHeaderName(const QByteArray &a, const QByteArray &b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

// Overwrites the first match in place, which keeps its position and the spelling of its name; a
// new name goes to the end. Setting "accept" over "Accept: a" leaves one entry, still spelled
// "Accept".
void NetRequest::setHeader(const QByteArray &name, const QByteArray &value)
{
    for (auto &h : headers) {
        if (netRequestSameHeaderName(h.first, name)) {
            h.second = value;
            return;
        }
    }
    headers.append(qMakePair(name, value));
}

// Drops every entry with the name, not just the first.
void NetRequest::removeHeader(const QByteArray &name)
{
    headers.removeIf([&](const QPair<QByteArray, QByteArray> &h) {
        return h.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Gives the first match. A missing header and one with an empty value look alike here; hasHeader()
// tells them apart.
QByteArray NetRequest::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool NetRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString netFailureKindName(NetFailureKind kind)
{
    switch (kind) {
    case NetFailureKind::connectionTimeout: return QStringLiteral("connectionTimeout");
    case NetFailureKind::sendTimeout: return QStringLiteral("sendTimeout");
    case NetFailureKind::receiveTimeout: return QStringLiteral("receiveTimeout");
    case NetFailureKind::badCertificate: return QStringLiteral("badCertificate");
    case NetFailureKind::badResponse: return QStringLiteral("badResponse");
    case NetFailureKind::cancel: return QStringLiteral("cancel");
    case NetFailureKind::connectionError: return QStringLiteral("connectionError");
    case NetFailureKind::unknown: return QStringLiteral("unknown");
    }
    return QStringLiteral("unknown");
}

// The error part is added only when there is one, so a failure without it ends after the message.
QString NetFailure::describe() const
{
    QString text = QStringLiteral("NetFailure [") + netFailureKindName(kind) + QStringLiteral("]: ") + message;
    if (!error.isEmpty())
        text += QStringLiteral(" Error: ") + error;
    return text;
}

// cancel_token.h has no source of its own.
#include "moc_cancel_token.cpp"

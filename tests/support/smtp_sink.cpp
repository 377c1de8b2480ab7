/*
 * Plays the server side of an SMTP session over TLS and takes recorded mails apart for inspection.
 * Each accepted connection gets its own socket and session state; incoming bytes are buffered, cut
 * into lines and passed one at a time to a small state machine that answers the client and fills
 * in the current mail. A finished mail joins the list shared by all connections, which is what
 * waiting callers watch. Header and part lookups parse the stored raw data afresh on every call.
 */
#include "event_wait.h"
#include "smtp_sink.h"

#include "test_certificates.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QTest>

#include <memory>

namespace {

// Copies the text between encoded words unchanged and decodes only base64 UTF-8 words; any other
// encoding stays as written. For "Hi =?UTF-8?B?QQ==?=!" the match starts at 3 and ends at 19, so
// the pieces are "Hi ", "A" and "!".
QString decodeWords(const QByteArray &value)
{
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="),
                                         QRegularExpression::CaseInsensitiveOption);
    QString text = QString::fromUtf8(value);
    QString out;
    qsizetype at = 0;
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += QString::fromUtf8(QByteArray::fromBase64(m.captured(1).toLatin1()));
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

// Headers (unfolded) and body of a MIME entity.
void splitEntity(const QByteArray &entity, QList<QPair<QByteArray, QByteArray>> &headers, QByteArray &body)
{
    // Without a blank line the whole entity counts as headers and the body is empty.
    qsizetype end = entity.indexOf("\r\n\r\n");
    const QByteArray head = end < 0 ? entity : entity.left(end);
    body = end < 0 ? QByteArray() : entity.mid(end + 4);
    for (const QByteArray &raw : head.split('\n')) {
        QByteArray line = raw;
        if (line.endsWith('\r'))
            line.chop(1);
        // A folded line joins the previous header's value with one space, so a boundary parameter
        // on a continuation line is still found by parts(). The emptiness test protects last()
        // when the first line is indented.
        if ((line.startsWith(' ') || line.startsWith('\t')) && !headers.isEmpty()) {
            headers.last().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
}

// Names were stored in lower case, so the lookup ignores case. The first of several equal headers
// wins, and a missing one gives an empty value.
QByteArray headerOf(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &h : headers)
        if (h.first == name.toLower())
            return h.second;
    return {};
}

} // namespace

QString ReceivedMail::header(const QByteArray &name) const
{
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    splitEntity(data, headers, body);
    return decodeWords(headerOf(headers, name));
}

QList<ReceivedMail::Part> ReceivedMail::parts() const
{
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    splitEntity(data, headers, body);
    const QByteArray type = headerOf(headers, "content-type");
    static const QRegularExpression boundaryRe(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const auto m = boundaryRe.match(QString::fromLatin1(type));
    QList<Part> out;
    // A mail without a boundary gives an empty list, not one part holding its body.
    if (!m.hasMatch())
        return out;
    const QByteArray boundary = "--" + m.captured(1).toLatin1();
    const QList<QByteArray> sections = [&] {
        QList<QByteArray> list;
        qsizetype at = body.indexOf(boundary);
        while (at >= 0) {
            const qsizetype start = at + boundary.size();
            if (body.mid(start, 2) == "--")
                break;
            const qsizetype next = body.indexOf(boundary, start);
            // Skips the line break after the delimiter. With delimiter "--b" and body
            // "--b\r\nX\r\n--b--", start is 3 and next is 8, so three bytes from 5 are taken:
            // "X\r\n". The following delimiter ends in "--" and stops the loop.
            list << body.mid(start + 2, (next < 0 ? body.size() : next) - start - 2);
            at = next;
        }
        return list;
    }();
    for (const QByteArray &section : sections) {
        QList<QPair<QByteArray, QByteArray>> ph;
        QByteArray pb;
        splitEntity(section, ph, pb);
        // The line break before a delimiter belongs to the delimiter, not to the part's content.
        if (pb.endsWith("\r\n"))
            pb.chop(2);
        Part part;
        part.contentType = headerOf(ph, "content-type");
        static const QRegularExpression nameRe(QStringLiteral("filename=\"?([^\";]+)\"?"));
        const auto nm = nameRe.match(QString::fromUtf8(headerOf(ph, "content-disposition")));
        if (nm.hasMatch())
            part.fileName = nm.captured(1);
        part.body = headerOf(ph, "content-transfer-encoding").toLower() == "base64"
                        ? QByteArray::fromBase64(QByteArray(pb).replace("\r\n", ""))
                        : pb;
        out << part;
    }
    return out;
}

struct SmtpSink::Session {
    QByteArray buffer;
    bool inData = false;
    // Also "plain" between a bare AUTH PLAIN and its credentials line; empty when no login is
    // under way.
    QByteArray authStep; // "user" / "password" during AUTH LOGIN
    ReceivedMail mail;
};

SmtpSink::SmtpSink(QObject *parent)
    : QTcpServer(parent)
{
}

// Asks for the certificate before listening, so a failure to make it shows up here and not in a
// later handshake. Port 0 lets the system pick a free port, so hostAndPort() is useful only after
// this succeeds.
bool SmtpSink::start()
{
    const auto &id = TestCertificates::trusted();
    if (id.certificate.isNull() || id.privateKey.isNull())
        return false;
    return listen(QHostAddress::LocalHost, 0);
}

QString SmtpSink::hostAndPort() const { return QStringLiteral("127.0.0.1:") + QString::number(serverPort()); }

// The count is the total since the sink was created, not the number of new mails.
bool SmtpSink::waitForMails(int count, int timeoutMs)
{
    return waitForEvents([&] { return _mails.size() >= count; }, timeoutMs);
}

void SmtpSink::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Counted before the handshake, so a client that then rejects the certificate still counts.
    ++_connections;
    const auto &id = TestCertificates::trusted();
    socket->setLocalCertificate(id.certificate);
    socket->setPrivateKey(id.privateKey);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    auto session = std::make_shared<Session>();
    // The greeting must wait for the handshake, as the client expects it inside the encrypted
    // channel.
    connect(socket, &QSslSocket::encrypted, socket, [this, socket] {
        if (!_silent)
            socket->write("220 sink ESMTP\r\n");
    });
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, session] {
        // A read may end in the middle of a line or hold several; an unfinished tail stays
        // buffered until its line break arrives.
        session->buffer += socket->readAll();
        qsizetype end;
        while ((end = session->buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = session->buffer.left(end);
            session->buffer.remove(0, end + 2);
            _onLine(socket, *session, line);
        }
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

// Message data is tested first, then a pending login, then commands, so a mail line reading "QUIT"
// is stored and not obeyed.
void SmtpSink::_onLine(QSslSocket *socket, Session &s, const QByteArray &line)
{
    if (_silent)
        return;
    if (s.inData) {
        if (line == ".") {
            s.inData = false;
            // Recorded before the reply is sent and whatever that reply says, so a mail refused
            // through setDataReply() is still listed.
            _mails << s.mail;
            // The next mail of the session keeps its login only.
            ReceivedMail next;
            next.authUser = s.mail.authUser;
            next.authPassword = s.mail.authPassword;
            s.mail = next;
            socket->write(_dataReply + "\r\n");
            Q_EMIT mailReceived();
            return;
        }
        // Undoes the client's dot stuffing, so "..a" is stored as ".a", and puts back the line
        // break removed while splitting.
        s.mail.data += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
        return;
    }
    if (!s.authStep.isEmpty()) {
        const QString value = QString::fromUtf8(QByteArray::fromBase64(line));
        if (s.authStep == "plain") {
            // The decoded text is three fields separated by NUL bytes: an authorisation identity,
            // often empty, then user and password. Any other field count leaves the credentials
            // unset, yet the login is accepted.
            const QList<QByteArray> fields = QByteArray::fromBase64(line.trimmed()).split('\0');
            if (fields.size() == 3) {
                s.mail.authUser = QString::fromUtf8(fields[1]);
                s.mail.authPassword = QString::fromUtf8(fields[2]);
            }
            s.authStep.clear();
            socket->write("235 2.7.0 Authentication successful\r\n");
        } else if (s.authStep == "user") {
            s.mail.authUser = value;
            s.authStep = "password";
            socket->write("334 UGFzc3dvcmQ6\r\n");
        } else {
            s.mail.authPassword = value;
            s.authStep.clear();
            socket->write("235 2.7.0 Authentication successful\r\n");
        }
        return;
    }
    const QByteArray upper = line.toUpper();
    if (upper.startsWith("EHLO") || upper.startsWith("HELO")) {
        socket->write("250-sink\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n");
    } else if (upper.trimmed() == "AUTH PLAIN") {
        // This exact match must precede the prefix test below, which would otherwise take the bare
        // command too.
        s.authStep = "plain";
        socket->write("334 \r\n");
    } else if (upper.startsWith("AUTH PLAIN")) {
        // Cuts the 11 characters of "AUTH PLAIN " from the original line, not the upper-cased
        // copy, because base64 is case-sensitive.
        const QList<QByteArray> fields = QByteArray::fromBase64(line.mid(11).trimmed()).split('\0');
        if (fields.size() == 3) {
            s.mail.authUser = QString::fromUtf8(fields[1]);
            s.mail.authPassword = QString::fromUtf8(fields[2]);
        }
        socket->write("235 2.7.0 Authentication successful\r\n");
    } else if (upper.startsWith("AUTH LOGIN")) {
        s.authStep = "user";
        socket->write("334 VXNlcm5hbWU6\r\n");
    } else if (upper.startsWith("MAIL FROM:")) {
        // Keeps everything after the colon, including angle brackets and any parameters.
        s.mail.mailFrom = QString::fromUtf8(line.mid(10).trimmed());
        socket->write("250 OK\r\n");
    } else if (upper.startsWith("RCPT TO:")) {
        s.mail.recipients << QString::fromUtf8(line.mid(8).trimmed());
        socket->write("250 OK\r\n");
    } else if (upper == "DATA") {
        s.inData = true;
        socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
    } else if (upper == "QUIT") {
        socket->write("221 Bye\r\n");
        // Closes only after the pending goodbye has been written.
        socket->disconnectFromHost();
    } else {
        socket->write("250 OK\r\n");
    }
}

#include "moc_smtp_sink.cpp"

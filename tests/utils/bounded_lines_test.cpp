// The local links' line reader over a real local socket pair: whole lines come through up to the
// cap; a line past it, ended or not, cuts the peer off before it can fill the memory.

#include "event_wait.h"

#include "utils/bounded_lines.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 cap = 1024;

struct Outcome {
    QList<QByteArray> lines;
    bool cutOff = false;
};

// Sends `bytes` from a peer and reads them on the program's side until the peer is cut off or
// every byte was taken.
Outcome receive(const QByteArray &bytes)
{
    QTemporaryDir dir;
    QLocalServer server;
    EXPECT_TRUE(server.listen(dir.filePath(QStringLiteral("link"))));
    QLocalSocket peer;
    peer.connectToServer(server.fullServerName());
    EXPECT_TRUE(waitForEvents([&] { return server.hasPendingConnections(); }));
    std::unique_ptr<QLocalSocket> side(server.nextPendingConnection());
    Outcome out;
    QObject::connect(side.get(), &QLocalSocket::readyRead, side.get(), [&] {
        if (!out.cutOff && !readBoundedLines(*side, cap, [&](const QByteArray &line) { out.lines << line; }))
            out.cutOff = true;
    });
    peer.write(bytes);
    peer.flush();
    // Until it is cut off, or everything sent is either a line taken or the rest waiting.
    EXPECT_TRUE(waitForEvents([&] {
        qint64 arrived = side->bytesAvailable();
        for (const QByteArray &line : out.lines)
            arrived += line.size() + 1;
        return out.cutOff || arrived == bytes.size();
    }));
    if (out.cutOff) {
        EXPECT_TRUE(waitForEvents([&] { return peer.state() == QLocalSocket::UnconnectedState; }))
            << "the peer is disconnected";
    }
    return out;
}

TEST(BoundedLines, WholeLinesUpToTheCapComeThroughAndALinePastItCutsThePeerOff)
{
    const QByteArray atCap(cap, 'a');
    struct Case {
        const char *name;
        QByteArray sent;
        QList<QByteArray> lines;
        bool cutOff;
    };
    const Case cases[] = {
        {"short lines", "one\ntwo\n", {"one", "two"}, false},
        {"a line at the cap", atCap + "\nnext\n", {atCap, "next"}, false},
        {"an unended line at the cap waits", atCap, {}, false},
        {"a line one byte past the cap", atCap + "b\nnext\n", {}, true},
        {"an unended line one byte past the cap", atCap + "b", {}, true},
        {"good lines, then one past the cap", "one\n" + atCap + "b\n", {"one"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = receive(c.sent);
        EXPECT_EQ(out.lines, c.lines);
        EXPECT_EQ(out.cutOff, c.cutOff);
    }
}

} // namespace

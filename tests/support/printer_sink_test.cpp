/*
 * Drives PrinterSink with plain TCP clients on loopback and checks what it records under each
 * behaviour it can be told to take: capture, refuse, close at once, drop after some bytes, hang.
 * Each test makes its own sinks, sets the behaviour before its client connects, and then waits on
 * conditions or signals instead of sleeping, as both ends live on the test's event loop. The last
 * two tests cover how a printer address maps to a port and how a sink holds on to a given port.
 */
#include "event_wait.h"
#include "printer_sink.h"

#include "pub/printer/printer_port_route.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A client that connects and, when asked, writes, as a printer transport would.
std::unique_ptr<QTcpSocket> connectTo(const PrinterSink &sink)
{
    // The caller owns the socket and must keep it alive for as long as the connection is needed.
    // connectToHost() only begins connecting, so the socket may not be connected yet on return.
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(sink.address(), sink.port());
    return s;
}

bool waitConnected(QTcpSocket &s)
{
    // Runs events until the handshake is done; false when the socket is still not connected after
    // 5000 ms.
    return waitForEvents([&] { return s.state() == QAbstractSocket::ConnectedState; }, 5000);
}

} // namespace

TEST(PrinterSink, CapturesEachConnectionApartOnSeveralAddresses)
{
    PrinterSink first;
    PrinterSink second;
    ASSERT_TRUE(first.listenOnFreeLoopback());
    ASSERT_TRUE(second.listenOnFreeLoopback());
    EXPECT_NE(first.address(), second.address());
    EXPECT_TRUE(first.address().isLoopback());
    EXPECT_NE(first.port(), 0);

    auto a1 = connectTo(first);
    ASSERT_TRUE(waitConnected(*a1));
    a1->write("\x1b@job one");
    // ESC, '@' and "job one" make 2 + 7 = 9 bytes. Waiting for them before the disconnect
    // separates a late arrival from a lost one.
    ASSERT_TRUE(first.waitForBytes(9));
    a1->disconnectFromHost();
    // The first connection is over before the second begins, which fixes their order: index 0 is
    // "job one", index 1 is "second".
    ASSERT_TRUE(first.waitForClosed(1));

    auto a2 = connectTo(first);
    auto b1 = connectTo(second);
    ASSERT_TRUE(waitConnected(*a2));
    ASSERT_TRUE(waitConnected(*b1));
    a2->write("second");
    // The explicit length 3 is needed because the data starts with a zero byte, at which a
    // QByteArray made from a plain C string would end, leaving it empty.
    b1->write(QByteArray("\x00\xff\x0a", 3));
    // The count runs over all connections of the sink: 9 bytes from the closed one plus 6 of
    // "second" give 15.
    ASSERT_TRUE(first.waitForBytes(15));
    ASSERT_TRUE(second.waitForBytes(3));

    ASSERT_EQ(first.connectionCount(), 2);
    EXPECT_EQ(first.connectionBytes(0), QByteArray("\x1b@job one"));
    EXPECT_EQ(first.connectionBytes(1), QByteArray("second"));
    EXPECT_EQ(second.connections(), QList<QByteArray>{QByteArray("\x00\xff\x0a", 3)});
    EXPECT_EQ(first.allBytes(), QByteArray("\x1b@job onesecond"));
}

TEST(PrinterSink, RefusedConnectionFailsUntilCaptureListensAgain)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.refuse();
    EXPECT_FALSE(sink.isListening());
    QTcpServer other;
    // Not listening is not the same as giving the port up: were it free, another server could take
    // it and the client below would connect instead of being refused.
    EXPECT_FALSE(other.listen(sink.address(), sink.port())) << "the refusing sink keeps its port";

    auto c = connectTo(sink);
    QSignalSpy errors(c.get(), &QAbstractSocket::errorOccurred);
    ASSERT_TRUE(errors.wait(5000));
    EXPECT_EQ(c->error(), QAbstractSocket::ConnectionRefusedError);
    EXPECT_EQ(sink.connectionCount(), 0);

    sink.capture();
    auto again = connectTo(sink);
    ASSERT_TRUE(waitConnected(*again));
    again->write("ok");
    EXPECT_TRUE(sink.waitForBytes(2));
}

TEST(PrinterSink, CloseAtOnceEndsTheConnectionWithoutReading)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.closeAtOnce();

    auto c = connectTo(sink);
    QSignalSpy closed(c.get(), &QAbstractSocket::disconnected);
    ASSERT_TRUE(sink.waitForConnections(1));
    // The disconnect may already have arrived while waitForConnections() ran events; wait() looks
    // for a new signal only, so the state decides in that case.
    ASSERT_TRUE(closed.wait(5000) || c->state() == QAbstractSocket::UnconnectedState);
    EXPECT_EQ(sink.closedCount(), 1);
    EXPECT_TRUE(sink.connectionBytes(0).isEmpty());
}

TEST(PrinterSink, DropKeepsTheFirstBytesThenClosesThePeer)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    // With a limit of 5, the ten digits written below are cut to "01234".
    sink.dropAfter(5);

    auto c = connectTo(sink);
    ASSERT_TRUE(waitConnected(*c));
    QSignalSpy closed(c.get(), &QAbstractSocket::disconnected);
    c->write("0123456789");
    ASSERT_TRUE(sink.waitForClosed(1));
    EXPECT_EQ(sink.connectionBytes(0), QByteArray("01234"));
    EXPECT_TRUE(closed.wait(5000) || c->state() == QAbstractSocket::UnconnectedState);
}

TEST(PrinterSink, HangAcceptsButNeverReadsSoWritesStall)
{
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    sink.hang();

    auto c = connectTo(sink);
    ASSERT_TRUE(waitConnected(*c));
    ASSERT_TRUE(sink.waitForConnections(1));
    // 16 MiB is far beyond what the socket buffers hold. A small write would leave the client
    // completely even with nobody reading, and the stall would not show.
    const QByteArray big(16 * 1024 * 1024, 'x');
    c->write(big);
    // The kernel takes what fits in the socket buffers; the rest never leaves.
    EXPECT_FALSE(waitForEvents([&] { return c->bytesToWrite() == 0; }, 300));
    EXPECT_EQ(c->state(), QAbstractSocket::ConnectedState);
    EXPECT_TRUE(sink.connectionBytes(0).isEmpty());
    EXPECT_EQ(sink.closedCount(), 0);
}

// The program reaches its printers at 9100; a sink routes the printer at its address to its own
// port, and a printer address without a sink refuses (never reaching whatever holds 9100 here).
TEST(PrinterSink, ThePrinterAtASinksAddressIsRoutedToItsPortAndOneWithoutASinkRefuses)
{
    // Has to come before the sink is made, since it checks the port given while no sink exists.
    EXPECT_EQ(PrinterPortRoute::portOf(QStringLiteral("127.0.0.9")), 9100) << "no sink made yet";
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    EXPECT_EQ(PrinterPortRoute::portOf(sink.address().toString()), sink.port());

    QTcpSocket absent;
    QSignalSpy errors(&absent, &QAbstractSocket::errorOccurred);
    // No sink listens at this address, yet one exists elsewhere by now, so the looked-up port must
    // lead to a refusal.
    absent.connectToHost(QHostAddress(QStringLiteral("127.0.0.253")), PrinterPortRoute::portOf(QStringLiteral("127.0.0.253")));
    ASSERT_TRUE(errors.wait(5000));
    EXPECT_EQ(absent.error(), QAbstractSocket::ConnectionRefusedError);

    auto c = connectTo(sink);
    ASSERT_TRUE(waitConnected(*c));
    c->write("x");
    EXPECT_TRUE(sink.waitForBytes(1));
}

// A given port is kept, also across a refusal.
TEST(PrinterSink, AGivenPortIsKeptAcrossARefusal)
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port; closing the probe releases that number for the sink
    // to ask for by name.
    ASSERT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    const quint16 port = probe.serverPort();
    probe.close();
    PrinterSink sink;
    ASSERT_TRUE(sink.listen(QHostAddress(QStringLiteral("127.0.0.2")), port));
    EXPECT_EQ(sink.port(), port);
    sink.refuse();
    sink.capture();
    EXPECT_EQ(sink.port(), port);
    auto c = connectTo(sink);
    ASSERT_TRUE(waitConnected(*c));
    c->write("x");
    EXPECT_TRUE(sink.waitForBytes(1));
}

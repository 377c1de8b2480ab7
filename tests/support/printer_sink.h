#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

class QTcpSocket;

// A fake network printer: a TCP listener on a loopback address at a port the system picks, that
// keeps the bytes of every connection apart. The program reaches it at its address: the sinks
// route PrinterPortRoute::portOf to their ports, so no 9100 held elsewhere on the machine ever gets
// a test's bytes (a printer address without a sink is routed to a port held closed, and refuses).
// It can be told to refuse connections (stop listening, or accept and close at once), to hang
// (accept and never read) or to drop a connection after a number of bytes. Several sinks of one
// test run side by side on 127.0.0.2, 127.0.0.3, ... (Linux routes all of 127/8 to the loopback
// device). It runs on the event loop of the thread that made it: wait with the wait helpers
// below, which spin that loop.
class PrinterSink : public QObject {
    Q_OBJECT
public:
    enum class Behaviour { capture, refuse, closeAtOnce, hang, dropAfter };

    explicit PrinterSink(QObject *parent = nullptr);
    ~PrinterSink() override;

    // Listens on the address at `port` (0: one the system picks, the same again after a refusal);
    // false when it cannot be bound. The program's printer at `address` is routed here.
    bool listen(const QHostAddress &address, quint16 port = 0);
    // Listens on the first address from 127.0.0.2 that no other sink of this process uses, at a
    // free port. False when none is left.
    bool listenOnFreeLoopback();
    QHostAddress address() const { return _address; }
    quint16 port() const { return _port; }
    bool isListening() const;

    // Accept and keep every byte (the default).
    void capture();
    // Stop listening: connections are refused by the system (the port stays held by this sink, so
    // nothing else starts listening there). capture() and the others listen again.
    void refuse();
    // Accept and close at once, reading nothing.
    void closeAtOnce();
    // Accept and never read: the peer's writes stall once the socket buffers are full.
    void hang();
    // Keep the first `bytes` bytes of each connection, then drop it.
    void dropAfter(qsizetype bytes);
    Behaviour behaviour() const { return _behaviour; }
    // While capturing: answer each status request a connection sends (ESC/POS GS r 1, TSPL ESC ! ?)
    // with `answer`, as a printer that has processed every byte before it does. Without an answer
    // (the default, and after nullopt) requests are captured and never answered.
    void answerStatus(std::optional<QByteArray> answer) { _statusAnswer = std::move(answer); }
    // Status requests received so far, over all connections.
    int statusRequests() const;

    // Connections accepted so far, in order, and the bytes each one delivered.
    int connectionCount() const { return int(_captured.size()); }
    QList<QByteArray> connections() const { return _captured; }
    QByteArray connectionBytes(int index) const { return _captured.value(index); }
    QByteArray allBytes() const;
    // Connections that have ended (closed by the peer, dropped or closed at once).
    int closedCount() const { return _closed; }
    void clear();

    bool waitForConnections(int count, int timeoutMs = 5000);
    bool waitForBytes(qsizetype totalBytes, int timeoutMs = 5000);
    bool waitForClosed(int count, int timeoutMs = 5000);
    // Hung connections (see hang()) whose peer has closed or reset its end; the sink itself still
    // reads nothing from them.
    int hungClosedCount() const;
    bool waitForHungClosed(int count, int timeoutMs = 5000);
    // A hung printer that takes a little now and then, as the test asks: reads at most `most` bytes
    // of what has arrived on each hung connection (kept with its bytes), acknowledges them at once,
    // and goes on reading nothing. The bytes read.
    qsizetype readOnHung(qsizetype most = 4096);
    // Bytes that have arrived on the hung connections and were not read yet.
    qsizetype arrivedOnHung() const;

Q_SIGNALS:
    void connectionAccepted(int index);
    void bytesReceived(int index, qsizetype total);
    void connectionClosed(int index);

private:
    class Server;
    friend class Server;
    void incoming(qintptr descriptor);
    bool relisten();
    void setBehaviour(Behaviour b);

    void holdPort();
    void releasePort();

    std::unique_ptr<Server> _server;
    int _heldPort = -1; // a bound socket that does not listen, while the sink refuses
    QHostAddress _address;
    quint16 _port = 0;
    Behaviour _behaviour = Behaviour::capture;
    qsizetype _dropAfter = 0;
    QList<QByteArray> _captured;
    QList<QTcpSocket *> _sockets;
    QList<qintptr> _hung;
    QList<int> _hungIndex; // the connection of each hung descriptor
    int _closed = 0;
    std::optional<QByteArray> _statusAnswer;
    QList<int> _answered; // status requests answered, by connection
};

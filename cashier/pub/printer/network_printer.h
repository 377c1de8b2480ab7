#pragma once

#include "packages/escpos/generator.h"
#include "packages/escpos/pos_styles.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_port_route.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QCoro/QCoroTask>

#include <expected>
#include <memory>
#include <optional>

#include <QTcpSocket>

// Outcome of opening a printer connection: 1 success, 2 failure with the error's text.
struct PosPrintResult {
    static constexpr int success = 1;
    static constexpr int failure = 2;
    int value = success;
    QString error;
    bool ok() const { return value == success; }
};

// A printer reached over TCP (port 9100): one connection per job, written and closed. Usable from
// any thread with an event loop; its waits run on the program's clock through `anchor`, whose
// target lives in the calling thread.
class NetworkPrinter {
public:
    static constexpr quint16 defaultPort = PrinterPortRoute::defaultPort;
    static constexpr int connectTimeoutMs = 5000;
    // A write that makes no progress for this long fails (a printer that stopped reading).
    static constexpr int stallTimeoutMs = 20000;
    static constexpr int sendBufferBytes = 64 * 1024;
    // The most a printer may send after the status request before it counts as not answering.
    static constexpr qint64 maxStatusReplyBytes = 64 * 1024;
    // How often taken() looks at the bytes the printer has not acknowledged yet.
    static constexpr int takenPollMs = 20;

    // `owner`, when given, owns the connection's socket: when the owner goes (a worker stopped in the
    // middle of a job) the connection is closed with it, although the job's steps never resume.
    NetworkPrinter(PaperSize paperSize, std::shared_ptr<ClockAnchor> anchor, int spaceBetweenRows = 5,
                   QObject *owner = nullptr);
    ~NetworkPrinter();
    NetworkPrinter(const NetworkPrinter &) = delete;
    NetworkPrinter &operator=(const NetworkPrinter &) = delete;

    // Without a port, the printer's own (PrinterPortRoute::portOf).
    QCoro::Task<PosPrintResult> connect(QString host, std::optional<quint16> port = std::nullopt,
                                        int timeoutMs = connectTimeoutMs);
    bool isConnected() const;

    // Writes the bytes and waits until the system has taken all of them. The error text when the
    // connection broke or stalled; `stalled` tells the two apart.
    struct WriteError {
        QString text;
        bool stalled = false;
    };
    QCoro::Task<std::expected<void, WriteError>> rawBytes(QByteArray bytes);
    // Waits until the printer has acknowledged every byte written so far: a job is printed only
    // once the printer took it, not when it merely fits the connection's buffers. Fails as a stall
    // when the printer takes nothing for stallTimeoutMs, or when the connection breaks.
    QCoro::Task<std::expected<void, WriteError>> taken();
    // The same wait for a connection that another transport holds: every transport of the
    // program counts a job printed by this one rule.
    static QCoro::Task<std::expected<void, WriteError>> takenOn(QPointer<QTcpSocket> socket,
                                                                 std::shared_ptr<ClockAnchor> anchor);
    // Ends a connection with a reset rather than a close queued behind bytes the printer never took.
    static void resetConnection(QAbstractSocket &socket);
    // Sends the status request (ESC/POS GS r 1 or TSPL ESC ! ?) on `socket` and waits up to
    // `waitMs` for the printer's answer. `answered` with the fault it names (none when ready);
    // `silent` when no answer came in time; `ended` (with the error) when the connection broke
    // or the printer ended it first.
    struct StatusReply {
        enum Kind { answered, silent, ended };
        Kind kind = silent;
        QString text;
    };
    static QCoro::Task<StatusReply> queryStatusOn(QPointer<QTcpSocket> socket, std::shared_ptr<ClockAnchor> anchor,
                                                  bool escPos, int waitMs);

    // How long a job waits for the printer's status answer: a printer that has answered before
    // may first print what it holds; one that never has gets a short chance to show it does.
    static constexpr int statusAnswerMs = 30000;
    static constexpr int statusProbeMs = 3000;
    // Whether a job whose bytes the printer at `printerIp` took was printed: on the answer to the
    // status request where the printer has answered one before or answers now; by the bytes it
    // acknowledged where it never answered. `text` is the failure's reason, or on success the
    // rule it went by (for the log). Every transport of the program decides by this one rule.
    struct Confirmation {
        bool printed = false;
        QString text;
    };
    static QCoro::Task<Confirmation> confirmOn(QPointer<QTcpSocket> socket, std::shared_ptr<ClockAnchor> anchor,
                                               bool escPos, QString printerIp);
    QCoro::Task<Confirmation> confirm(bool escPos, QString printerIp);
    // ESC @.
    QCoro::Task<std::expected<void, WriteError>> initPrinter();
    // Queues the drawer pulse without waiting; disconnect() flushes it.
    void drawer();
    // Flushes and closes the connection when there is one, then waits 100 ms. Never fails.
    QCoro::Task<> disconnect();
    // Drops the connection without flushing (after a failed write), then waits 100 ms.
    QCoro::Task<> abandon();
    // Writes the bytes, waits until the printer took them (taken()), asks the TSPL printer at
    // `printerIp` for its status (confirm()) and closes the connection: true when it printed. A
    // connection whose job was not printed is reset.
    QCoro::Task<bool> onClose(QByteArray bytes, QString printerIp);

    const Generator &generator() const { return _generator; }

private:
    QCoro::Task<std::expected<void, WriteError>> flush();
    // Waits until the system has taken every byte queued on `socket`.
    static QCoro::Task<std::expected<void, WriteError>> flushSocket(QPointer<QTcpSocket> socket,
                                                                    std::shared_ptr<ClockAnchor> anchor);
    void dropSocket();

    std::shared_ptr<ClockAnchor> _anchor;
    PaperSize _paperSize;
    Generator _generator;
    QPointer<QObject> _owner;
    QPointer<QTcpSocket> _socket;
};

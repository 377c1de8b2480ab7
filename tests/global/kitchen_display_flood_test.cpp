// A flood of bare TCP connections at the kitchen-display port, from one address and from many,
// against the program's own wiring in a process limited to 1,024 descriptors: while the flood
// holds, the program still writes its log, asks the merchant server and prints; once it ends a
// display is served.

#include "global/app_start.h"

#include "fake_kds_display.h"
#include "fake_lan_address.h"
#include "printer_sink.h"
#include "temp_home.h"
#include "net/net_test_fixture.h"
#include "net/socket/kds_register_setup.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/socket/web_socket_server.h"
#include "net/socket/web_socket_server_handle.h"
#include "packages/escpos/pos_styles.h"
#include "pub/log/log_helper.h"
#include "pub/log/log_work.h"
#include "pub/manager/add_device_manager.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/printer_clock.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>


#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kdsFloodConnections = 1100;
constexpr rlim_t kdsProcessLimit = 1024;

// A child process holding `count` connections (made without waiting: those the server's
// backlog cannot take yet keep trying) from 127.0.1.1 .. 127.0.1.`addresses`, until told to end.
class KdsFlood {
public:
    bool start(quint16 port, int count, int addresses)
    {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return false;
        _pid = ::fork();
        if (_pid < 0)
            return false;
        if (_pid == 0) {
            // Only plain system calls from here on: this copy of the process has one thread.
            ::close(toChild[1]);
            ::close(fromChild[0]);
            struct rlimit limit {};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &limit);
            // No allocation either: another thread may have held the allocator's lock at the fork.
            static int fds[4096];
            if (count > 4096)
                ::_exit(1);
            int opened = 0;
            for (int i = 0; i < count; ++i) {
                const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
                if (fd < 0)
                    break;
                sockaddr_in source {};
                source.sin_family = AF_INET;
                source.sin_addr.s_addr = htonl(0x7F000100u | quint32(1 + i % addresses));
                sockaddr_in target {};
                target.sin_family = AF_INET;
                target.sin_port = htons(port);
                target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (::bind(fd, reinterpret_cast<sockaddr *>(&source), sizeof source) != 0)
                    break;
                ::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof target);
                fds[opened++] = fd;
            }
            char answer = opened == count ? 'y' : 'n';
            [[maybe_unused]] const auto w = ::write(fromChild[1], &answer, 1);
            [[maybe_unused]] const auto r = ::read(toChild[0], &answer, 1);
            for (int i = 0; i < opened; ++i)
                ::close(fds[i]);
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _end = toChild[1];
        char answer = 'n';
        const bool told = ::read(fromChild[0], &answer, 1) == 1;
        ::close(fromChild[0]);
        return told && answer == 'y';
    }
    // Closes every connection of the flood and waits for the child.
    void end()
    {
        if (_end >= 0) {
            const char done = 'x';
            [[maybe_unused]] const auto w = ::write(_end, &done, 1);
            ::close(_end);
            _end = -1;
        }
        if (_pid > 0) {
            int status = 0;
            ::waitpid(_pid, &status, 0);
            _pid = -1;
        }
    }
    ~KdsFlood() { end(); }

private:
    pid_t _pid = -1;
    int _end = -1;
};

int kdsOpenDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size()); }

QString kdsLogFolderText()
{
    QString text;
    for (const QFileInfo &file : QDir(TempHome::supportDir()).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile f(file.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll());
    }
    return text;
}

class KitchenDisplayFloodTest : public PipelineTest {
protected:
    void SetUp() override
    {
        struct rlimit limit {};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < rlim_t(kdsFloodConnections + 100))
            GTEST_SKIP() << "the flood's child cannot hold " << kdsFloodConnections << " connections here";
        // The register's process as a system with the usual limit starts it.
        limit.rlim_cur = kdsProcessLimit;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
        useFakeLanAddress(true);
    }
    void TearDown() override
    {
        AddDeviceManager::instance().dispose();
        useSystemLanAddress();
        PipelineTest::TearDown();
    }

    FakeReply deviceInfo()
    {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   Json{{"detail", {{"bindPrintType", "1"}, {"takeoutType", "0"}}}});
    }

    TempHome home;
    KdsEndpoint endpoint;
};

TEST_F(KitchenDisplayFloodTest, theProgramWorksThroughAFloodAndServesADisplayAfterIt)
{
    AppStart::installServices();
    server.setReply(QStringLiteral("shop/busiConfig/v1/deviceInfo"), deviceInfo());
    QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
    ASSERT_TRUE(until([] { return WebSocketServerHandle::instance().serverIsRunning(); }));
    WebSocketServer &kds = WebSocketServer::instance();
    PrinterSink sink;
    ASSERT_TRUE(sink.listenOnFreeLoopback());
    // The sink answers the status request that ends every job, so the print is not held by the
    // program's wait for a printer that never answers, a wait on the fake clock this test holds.
    sink.answerStatus(QByteArray(1, '\x00'));

    struct Case {
        const char *name;
        int addresses;
    };
    int round = 0;
    for (const Case &c : {Case{"one address", 1}, Case{"fifty addresses", 50}}) {
        SCOPED_TRACE(c.name);
        ++round;
        KdsFlood flood;
        ASSERT_TRUE(flood.start(endpoint.port(), kdsFloodConnections, c.addresses));
        // The server takes what its caps allow: one address its share, many every place (each
        // newcomer then takes the place of an older one, the listener never pauses for them).
        ASSERT_TRUE(until([&] { return kds.handshakeCount() > 0; }));
        ASSERT_TRUE(until([&] {
            return kds.handshakeCount()
                   == (c.addresses == 1 ? WebSocketServer::maxHandshakesPerAddress : WebSocketServer::maxHandshakes);
        }));
        EXPECT_FALSE(kds.isAcceptPaused());
        EXPECT_LE(kds.handshakeCount(), WebSocketServer::maxHandshakes);
        EXPECT_LT(kdsOpenDescriptors(), int(kdsProcessLimit) - WebSocketServer::descriptorReserve);

        // The program's own work goes on: the log, a request, a print.
        const QString line = QStringLiteral("flood round %1: the log is written").arg(round);
        LogWork::writeLog(line, LogErrorType::netError);
        clock.advance(500);
        // The server goes on taking the flood in and says so in the log (a line a second at
        // most), and each line starts the log's quiet time again: the program's time moves on
        // while an entry waits for it.
        EXPECT_TRUE(until([&] {
            if (LogHelper::instance().flushTimerActive())
                clock.advance(LogHelper::flushDelayMs);
            return kdsLogFolderText().contains(line);
        }));

        const int asked = int(server.requests().size());
        QCoro::waitFor(AddDeviceManager::instance().queryDeviceInfo());
        EXPECT_EQ(int(server.requests().size()), asked + 1);
        EXPECT_TRUE(WebSocketServerHandle::instance().serverIsRunning());

        QObject context;
        auto anchor = std::make_shared<ClockAnchor>(&context);
        {
            NetworkPrinter printer(PaperSize::mm80(), anchor);
            const PosPrintResult connected = QCoro::waitFor(printer.connect(sink.address().toString()));
            EXPECT_TRUE(connected.ok()) << connected.error.toStdString();
            const QByteArray ticket = QByteArrayLiteral("\x1b@flood ticket\n");
            EXPECT_TRUE(QCoro::waitFor(printer.onClose(ticket, sink.address().toString())));
            EXPECT_TRUE(sink.waitForBytes(ticket.size() * round));
        }
        anchor->clear();

        // The handshakes that never finish are closed after their time, and the flood goes on
        // through the caps.
        clock.advance(WebSocketServer::handshakeTimeoutMs);
        EXPECT_LE(kds.handshakeCount(), WebSocketServer::maxHandshakes);
        EXPECT_LT(kdsOpenDescriptors(), int(kdsProcessLimit) - WebSocketServer::descriptorReserve);

        flood.end();
        // What the flood left in the backlog comes and goes; the server is free again.
        ASSERT_TRUE(until([&] { return kds.handshakeCount() == 0 && !kds.isAcceptPaused(); }, 30000));

        FakeKdsDisplay display;
        ASSERT_TRUE(display.open(endpoint.address(), endpoint.port(), QStringLiteral("/kds")));
        display.send(FakeKdsDisplay::auth(QStringLiteral("KD2"), QStringLiteral("S7"), QStringLiteral("u-%1").arg(round)));
        ASSERT_TRUE(display.waitFrames(1));
        EXPECT_EQ(display.frame(0)["data"]["message"]["status"], "00");
        display.socket->close();
        ASSERT_TRUE(display.waitClosed());
    }
}

} // namespace

// The scale's bytes to frames to readings: the frame filter and its error episode, the parser, the
// throttled feed on the fake clock, and a pseudo-terminal scale through the real port layer.
#include "module/peripheral/scale/electronic_scale_serial.h"
#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "module/peripheral/scale/electronic_scale_weight_result.h"
#include "module/peripheral/serial/serial_port_names.h"

#include "event_wait.h"
#include "fake_clock.h"
#include "log_capture.h"
#include "pty_pair.h"
#include "scale_frames.h"
#include "pub/event/event_bus_util.h"
#include "utils/deployment_config.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Takes ints so that a frame can be listed as hex values without a cast for each; every value is
// cut to one byte.
QByteArray scaleBytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The body must be ten characters long, as in "+001.234kg", for the whole to come to the 16 bytes
// the filter is told to expect.
QByteArray frame16(char status, const char *body10) { return scaleFrame16(status, body10); }

// Gives each case a clock that moves only by advance(), captured log lines and a count of the
// reconnect events fired, so that the filter's 3 s rule can be tested to the millisecond.
class ScaleFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        reconnects = EventBusUtil::listen<RefreshElectronicScaleReconnect>(
            [this](const RefreshElectronicScaleReconnect &) { ++reconnectEvents; });
    }
    void TearDown() override
    {
        // The listener's lambda holds this fixture, so it is cancelled before the fixture goes.
        // The filters are disposed of while the fake clock is still the source, and the source is
        // reset last because it points at a member that is about to be destroyed.
        reconnects.cancel();
        ElectronicScaleStreamTransformer::disposeAll();
        AppClock::setSource(nullptr);
    }
    // Fired events are delivered through the event loop, so reconnectEvents is up to date only
    // after this has run. Advancing the clock alone is not enough.
    void pump()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    FakeClock clock;
    LogCapture logs;
    EventSubscription reconnects;
    int reconnectEvents = 0;
};

TEST_F(ScaleFilterTest, framesComeOutOfAnyChunkingAndOnlyAtAFrameStart)
{
    // The three status bytes S, U and 5 each open a frame.
    const QByteArray stable = frame16('S', "+001.234kg");
    const QByteArray unstable = frame16('U', "+000.750kg");
    const QByteArray five = frame16('5', "-000.050kg");
    ASSERT_EQ(stable.size(), 16);
    const QByteArray run = stable + unstable + five + stable;

    struct Case {
        const char *name;
        int chunk;
    };
    // The run is 64 bytes long, so 64 passes it whole. Chunks of 7 and 13 do not divide 16, so
    // frame borders fall inside chunks and the filter has to carry a partial frame over to the
    // next call.
    for (const Case c : {Case{"whole", 64}, Case{"bytewise", 1}, Case{"sevens", 7}, Case{"odd", 13}}) {
        SCOPED_TRACE(c.name);
        ElectronicScaleStreamTransformer filter(16);
        QList<QByteArray> frames;
        for (qsizetype i = 0; i < run.size(); i += c.chunk)
            frames += filter.apply(run.mid(i, c.chunk));
        EXPECT_EQ(frames, (QList<QByteArray>{stable, unstable, five, stable}));
    }
    // A frame cut by a chunk border must not be taken for garbage, not even when the bytes come
    // one at a time.
    EXPECT_TRUE(logs.matching(QStringLiteral("异常")).isEmpty());

    // Seven-byte frames, both heads; a partial window at the end is dropped.
    ElectronicScaleStreamTransformer seven(7);
    // One head is 0A 0D 20, the other 30 0A 0D, and four digits follow either. The input below is
    // 7 + 7 + 4 = 18 bytes and yields two frames.
    const QByteArray a = scaleBytes({0x0A, 0x0D, 0x20, 0x30, 0x35, 0x30, 0x30});
    const QByteArray b = scaleBytes({0x30, 0x0A, 0x0D, 0x31, 0x32, 0x33, 0x34});
    EXPECT_EQ(seven.apply(a + b + a.left(4)), (QList<QByteArray>{a, b}));
}

TEST_F(ScaleFilterTest, garbageStartsAnEpisodeThatCleanFramesEndAndSilenceTurnsIntoOneReconnect)
{
    const QByteArray clean = frame16('S', "+001.234kg");
    ElectronicScaleStreamTransformer filter(16);
    filter.apply(clean + clean);
    filter.apply(QByteArray(16, '\0'));
    EXPECT_EQ(logs.matching(QStringLiteral("顶尖协议电子秤数据返回异常（第1次异常，等待观察...）")).size(), 1);

    // Clean frames within 3 s: recovery, no event. The chunk that still holds garbage windows
    // is judged after its resets and opens a new episode; the next clean chunk ends that one.
    clock.advance(2000);
    EXPECT_EQ(filter.apply(clean).size(), 1);
    EXPECT_EQ(filter.apply(clean + clean).size(), 2);
    EXPECT_FALSE(logs.matching(QStringLiteral("电子秤数据恢复正常，重置异常计数")).isEmpty());
    // This passes the 3 s mark of both episodes, the first opened by the zeros and the second by
    // the mixed chunk. Both have ended, so neither check may fire.
    clock.advance(5000);
    pump();
    EXPECT_EQ(reconnectEvents, 0);

    // A single garbage window, then silence: the event after 3 s, once, and never again.
    filter.apply(QByteArray(16, '\0'));
    // The limit is tested from both sides: nothing at 2999 ms, the event at exactly 3000 ms.
    clock.advance(2999);
    pump();
    EXPECT_EQ(reconnectEvents, 0);
    clock.advance(1);
    pump();
    EXPECT_EQ(reconnectEvents, 1);
    EXPECT_EQ(logs.matching(QStringLiteral("顶尖协议电子秤数据返回异常（3秒内持续异常，触发重连）")).size(), 1);
    // After its one event the filter is inactive: four more windows of zeros and 10 s of waiting
    // leave the count at 1.
    filter.apply(QByteArray(64, '\0'));
    clock.advance(10000);
    pump();
    EXPECT_EQ(reconnectEvents, 1);
    // An inactive filter still frames data.
    EXPECT_EQ(filter.apply(clean + clean).size(), 2);

    // Seven-byte garbage "mmm..." for 3 s.
    ElectronicScaleStreamTransformer seven(7);
    // A fresh filter is needed because the one above has already fired. The second garbage window
    // at 1000 ms does not restart the wait, so the check is due at 1000 + 2000 = 3000 ms. The
    // event counter runs on through the test, hence 2 and not 1.
    seven.apply(QByteArray(7, 'm'));
    clock.advance(1000);
    seven.apply(QByteArray(7, 'm'));
    clock.advance(2000);
    pump();
    EXPECT_EQ(reconnectEvents, 2);
    EXPECT_EQ(logs.matching(QStringLiteral("大华电子秤数据返回异常（第1次异常")).size(), 1);
}

TEST_F(ScaleFilterTest, afterDisposeAllOldFiltersAreSilentAndIdsAreNotReused)
{
    ElectronicScaleStreamTransformer before(16);
    // Leaves a check pending, which disposeAll must drop together with the filter's state.
    before.apply(QByteArray(16, '\0'));
    ElectronicScaleStreamTransformer::disposeAll();
    EXPECT_EQ(ElectronicScaleStreamTransformer::registeredCount(), 0);
    clock.advance(4000);
    pump();
    EXPECT_EQ(reconnectEvents, 0) << "the pending check went with its state";
    const QByteArray clean = frame16('S', "+001.234kg");
    // The object outlives its state, and from then on even clean frames give nothing.
    EXPECT_TRUE(before.apply(clean + clean).isEmpty());

    ElectronicScaleStreamTransformer after(16);
    // Ids keep rising across disposeAll, so the new filter cannot be mistaken for the old one that
    // is still held here.
    EXPECT_GT(after.filterId(), before.filterId());
    EXPECT_EQ(after.apply(clean + clean).size(), 2);
}

TEST(ScaleParserTest, framesOfBothShapesParseToExactWeights)
{
    // The expected weight is text without trailing zeros. The type is "1" for kilograms, "2" for
    // grams and "3" when no unit was found; grams() counts a number without a unit as kilograms,
    // so 12.50 gives 12500.
    struct Case {
        const char *name;
        QByteArray frame;
        const char *weight;
        bool stable;
        const char *type;
        qint64 grams;
    };
    // In a seven-byte frame the head sets the decimal point: after 0A 0D 20 the digits 1234 mean
    // 1.234 kg, after 30 0A 0D they mean 12.34 kg. The literal of the last case is split in two
    // because a hex escape would otherwise swallow the digits 0 and 1 that follow it.
    const QList<Case> cases{
        {"stable kg", frame16('S', "+001.234kg"), "1.234", true, "1", 1234},
        {"unstable kg", frame16('U', "+001.234kg"), "1.234", false, "1", 1234},
        {"750 g in kg", frame16('S', "+000.750kg"), "0.75", true, "1", 750},
        {"negative", frame16('S', "-000.050kg"), "-0.05", true, "1", -50},
        {"exact 1.005", frame16('S', "+001.005kg"), "1.005", true, "1", 1005},
        {"grams", frame16('S', "+000500g  "), "500", true, "2", 500},
        {"no unit", frame16('S', "+000012.50"), "12.5", true, "3", 12500},
        {"no number", frame16('S', "+------.--"), "0", true, "3", 0},
        {"seven space", scaleBytes({0x0A, 0x0D, 0x20, 0x30, 0x35, 0x30, 0x30}), "0.5", true, "1", 500},
        {"seven 1234", scaleBytes({0x0A, 0x0D, 0x20, 0x31, 0x32, 0x33, 0x34}), "1.234", true, "1", 1234},
        {"seven zero", scaleBytes({0x30, 0x0A, 0x0D, 0x31, 0x32, 0x33, 0x34}), "12.34", true, "1", 12340},
        {"bad utf8", frame16('S', "\xFF\xFE""01.234kg"), "0", false, "3", 0},
    };
    LogCapture logs;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ElectronicScaleWeightResult r = ElectronicScaleWeightResult::parseFrame(c.frame);
        EXPECT_EQ(r.weight(), QString::fromLatin1(c.weight));
        EXPECT_EQ(r.isStable, c.stable);
        EXPECT_EQ(r.weightType, QString::fromLatin1(c.type));
        EXPECT_EQ(r.grams(), c.grams);
    }
    // Two of the frames give a weight of 0 but only one failure is logged, so a zero does not by
    // itself mean that a parse error was reported.
    EXPECT_EQ(logs.matching(QStringLiteral("电子秤数据解析异常:")).size(), 1);

    const ElectronicScaleWeightResult r = ElectronicScaleWeightResult::parseFrame(frame16('S', "+001.234kg"));
    EXPECT_EQ(r.toJson(), QStringLiteral(R"({"weight":1.234,"isStable":true,"weightType":"1"})"));
    EXPECT_EQ(r.toString(), QStringLiteral("WeighResultModel(weight: 1.234, isStable: true, weightType: 1)"));
    // The same weight written with another number of digits must hash alike, since both frames
    // stand for 1.234 kg, stable.
    EXPECT_EQ(qHash(r), qHash(ElectronicScaleWeightResult::parseFrame(frame16('S', "+1.2340kg "))));
}

TEST(ContinuousWeighTest, theAnchorTakesOnlyTheAddedWeight)
{
    ContinuousWeighProvider p;
    // From an anchor of 1000, a reading of 1500 confirms 500 and moves the anchor to 1500. A lower
    // reading of 800 confirms 0, never a negative amount, yet the anchor still follows it down.
    // Subtracting 900 from 800 stops at 0.
    p.anchoredWeight = 1000;
    EXPECT_EQ(p.confirmAndAnchor(1500), 500);
    EXPECT_EQ(p.anchoredWeight, 1500);
    EXPECT_EQ(p.confirmAndAnchor(800), 0);
    EXPECT_EQ(p.anchoredWeight, 800);
    p.subtract(900);
    EXPECT_EQ(p.anchoredWeight, 0);
}

// A scale on a pseudo-terminal, reached through the port names of a test configuration.
class ScaleOnPtyTest : public ScaleFilterTest {
protected:
    void SetUp() override
    {
        // The base comes first so that the fake clock is in place before a port is opened.
        ScaleFilterTest::SetUp();
        ASSERT_TRUE(pty.isValid());
        DeploymentConfig::instance().set(QStringLiteral("serial/COM3"), pty.slavePath());
    }
    void TearDown() override
    {
        // The provider is one instance for the process, so an open port would carry over into the
        // next case. It is closed while the port mapping, the filters and the fake clock are all
        // still there.
        QCoro::waitFor(ElectronicScaleWeightProvider::instance().close());
        DeploymentConfig::instance().clear();
        ScaleFilterTest::TearDown();
    }
    // Lets the port's notifier deliver what the device wrote.
    void settle()
    {
        // Takes real time, at most about 5 ms a round, and leaves the fake clock where it is.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    PtyPair pty;
};

TEST_F(ScaleOnPtyTest, readingsAreThrottledToTheOpeningAndTheClosingOfEachWindow)
{
    ElectronicScaleWeightProvider &provider = ElectronicScaleWeightProvider::instance();
    EXPECT_TRUE(provider.availablePorts().contains(QStringLiteral("COM3")));
    ASSERT_TRUE(QCoro::waitFor(provider.connect(QStringLiteral("COM3"), 9600)));
    EXPECT_TRUE(provider.isConnect());
    EXPECT_TRUE(QCoro::waitFor(provider.connect(QStringLiteral("COM3"), 2400))) << "open: true at once";

    QList<QString> got;
    ScaleReadingSubscription sub = provider.weighListener()->listen(
        [&](const ElectronicScaleWeightResult &r) { got.append(r.weight()); });
    // A reading every 100 ms: 0.1, 0.2, ... 0.9 kg.
    for (int i = 1; i <= 9; ++i) {
        // Reading i arrives at (i - 1) * 100 ms, because the clock moves only after it is settled.
        // At 500 ms the first window therefore closes with 0.5 before 0.6 is written, and 0.6
        // opens the next one.
        pty.write(frame16('S', QStringLiteral("+000.%1kg").arg(i * 100, 3, 10, QLatin1Char('0')).toLatin1().constData()));
        settle();
        clock.advance(100);
    }
    settle();
    clock.advance(1000);
    // Opened at 0.1 (t=0), closed at t=500 with 0.5; opened at 0.6 (t=500), closed with 0.9 (t=1000).
    EXPECT_EQ(got, (QList<QString>{QStringLiteral("0.1"), QStringLiteral("0.5"), QStringLiteral("0.6"), QStringLiteral("0.9")}));

    // One reading followed by silence is delivered twice, 500 ms apart; a late subscriber gets it first.
    got.clear();
    pty.write(frame16('S', "+000.750kg"));
    settle();
    EXPECT_EQ(got, QList<QString>{QStringLiteral("0.75")});
    QList<QString> late;
    // Each call of weighListener() makes a separate feed, which does not take over the reading the
    // first feed has already delivered.
    ScaleReadingSubscription lateSub = provider.weighListener()->listen(
        [&](const ElectronicScaleWeightResult &r) { late.append(r.weight()); });
    EXPECT_TRUE(late.isEmpty()) << "a new feed has no latest reading yet";
    clock.advance(500);
    EXPECT_EQ(got, (QList<QString>{QStringLiteral("0.75"), QStringLiteral("0.75")}));

    // The 3-second log of the latest reading while someone listens (its first tick at 3 s).
    clock.advance(1000);
    EXPECT_FALSE(logs.matching(QStringLiteral("电子秤称重结果: weight=0.75, isStable=true, weightType=1")).isEmpty());
    sub.cancel();
    lateSub.cancel();
    logs.clear();
    // Long enough for two more ticks, so a log timer still running without listeners would show
    // up.
    clock.advance(6000);
    EXPECT_TRUE(logs.matching(QStringLiteral("电子秤称重结果")).isEmpty());
}

TEST_F(ScaleOnPtyTest, closeSilencesOldFeedsAndAVanishedDeviceClosesThePort)
{
    ElectronicScaleWeightProvider &provider = ElectronicScaleWeightProvider::instance();
    ASSERT_TRUE(QCoro::waitFor(provider.connect(QStringLiteral("COM3"), 9600)));
    // Held in a variable so that the feed and its subscription both outlive the close and could
    // still receive the readings of the second connection.
    auto oldFeed = provider.weighListener();
    int oldReadings = 0;
    ScaleReadingSubscription oldSub = oldFeed->listen([&](const ElectronicScaleWeightResult &) { ++oldReadings; });
    EXPECT_TRUE(QCoro::waitFor(provider.close()));
    EXPECT_TRUE(logs.matching(QStringLiteral("称重设备串口关闭成功")).size() == 1);
    EXPECT_TRUE(QCoro::waitFor(provider.close())) << "nothing open: true";

    // The frame length is changed while the port is closed, ahead of the connect that reads with
    // it.
    ASSERT_TRUE(QCoro::waitFor(provider.setWeightLength(7)));
    ASSERT_TRUE(QCoro::waitFor(provider.connect(QStringLiteral("COM3"), 9600)));
    QList<qint64> grams;
    ScaleReadingSubscription sub = provider.weighListener()->listen(
        [&](const ElectronicScaleWeightResult &r) { grams.append(r.grams()); });
    pty.write(scaleBytes({0x0A, 0x0D, 0x20, 0x30, 0x35, 0x30, 0x30}));
    settle();
    EXPECT_EQ(grams, QList<qint64>{500});
    EXPECT_EQ(oldReadings, 0) << "a feed built before the close stays silent";
    EXPECT_EQ(logs.matching(QStringLiteral("称重设备: 已读取到称重设备数据返回：[10, 13, 32, 48, 53, 48, 48]")).size(), 1);

    // Closing the master end is what the port sees when a device is unplugged. The loop after it
    // is bounded, so a port that stays open fails the test instead of hanging it.
    pty.closeMaster();
    for (int i = 0; i < 50 && provider.isConnect(); ++i)
        settle();
    EXPECT_FALSE(provider.isConnect());
    sub.cancel();
    oldSub.cancel();
}

// A scale that sent for a while before the port opened hands its whole backlog to the first read:
// the log line shows the first bytes and the count, not thousands of numbers.
TEST_F(ScaleOnPtyTest, theFirstReadOfABacklogLogsItsFirstBytesAndItsLength)
{
    ElectronicScaleWeightProvider &provider = ElectronicScaleWeightProvider::instance();
    ASSERT_TRUE(QCoro::waitFor(provider.setWeightLength(7)));
    ASSERT_TRUE(QCoro::waitFor(provider.connect(QStringLiteral("COM3"), 9600)));
    const QByteArray frame = scaleBytes({0x0A, 0x0D, 0x20, 0x30, 0x35, 0x30, 0x30});
    QByteArray backlog;
    // Stops at exactly 2100 bytes, which is 300 whole frames.
    while (backlog.size() < 2100)
        backlog += frame;
    const QString dataLine = QStringLiteral("称重设备: 已读取到称重设备数据返回：");
    pty.write(backlog);
    for (int i = 0; i < 50 && logs.matching(dataLine).isEmpty(); ++i)
        settle();
    const QStringList lines = logs.matching(dataLine);
    ASSERT_EQ(lines.size(), 1);
    const QString line = lines.first();
    EXPECT_TRUE(line.contains(dataLine + QStringLiteral("[10, 13, 32, 48, 53, 48, 48, 10, 13,"))) << line.toStdString();
    // The shown bytes take about four characters each, so 64 of them need some 256; the whole
    // backlog would need about 8400.
    EXPECT_LT(line.size(), 400) << line.toStdString();
    // However the terminal split the backlog, a read above the shown bytes says how long it was.
    static const QRegularExpression count(QStringLiteral(", \\.\\.\\.\\] 共(\\d+)字节"));
    const QRegularExpressionMatch counted = count.match(line);
    if (counted.hasMatch()) {
        EXPECT_GT(counted.captured(1).toInt(), 64);
        EXPECT_LE(counted.captured(1).toInt(), backlog.size());
    } else {
        // 64 numbers have 63 commas between them.
        EXPECT_LE(line.count(QLatin1Char(',')), 63) << "a read of 64 bytes or fewer is shown whole";
    }
}

TEST_F(ScaleOnPtyTest, portsOutsideTheMachineOrMappedToNoTerminalAreRefused)
{
    DeploymentConfig &config = DeploymentConfig::instance();
    // Three ways to be refused: a device that is no terminal, a file outside /dev, and a path that
    // starts with /dev/ but leads out of it again.
    config.set(QStringLiteral("serial/COM4"), QStringLiteral("/dev/null"));
    config.set(QStringLiteral("serial/COM5"), QStringLiteral("/etc/passwd"));
    config.set(QStringLiteral("serial/COM6"), QStringLiteral("/dev/../etc/passwd"));
    EXPECT_EQ(SerialPortNames::devicePath(QStringLiteral("COM3")), pty.slavePath());
    for (const char *name : {"COM4", "COM5", "COM6", "COM11", "LP4", "tty"})
        EXPECT_EQ(SerialPortNames::devicePath(QString::fromLatin1(name)), std::nullopt) << name;
    // Names without a mapping fall back to a device numbered one lower: LP2 becomes ttyUSB1 and
    // COM10 becomes ttyS9.
    EXPECT_EQ(SerialPortNames::devicePath(QStringLiteral("LP2")), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_EQ(SerialPortNames::devicePath(QStringLiteral("COM10")), QStringLiteral("/dev/ttyS9"));
    EXPECT_FALSE(SerialPortNames::availablePorts().contains(QStringLiteral("COM4")));
    EXPECT_FALSE(logs.matching(QStringLiteral("串口映射无效，已忽略: COM4 -> /dev/null")).isEmpty());

    EXPECT_FALSE(QCoro::waitFor(ElectronicScaleWeightProvider::instance().connect(QStringLiteral("COM4"), 9600)));
    EXPECT_FALSE(logs.matching(QStringLiteral("称重设备: 当前端口不可用")).isEmpty());
}

// A scale that floods the port without a single frame (first one byte past what one read takes,
// all of it waiting before the program reads, then far more) is read a bounded chunk at a time,
// nothing of it is lost or kept, and the frame that follows is a reading.
TEST_F(ScaleOnPtyTest, aFloodWithoutFramesIsReadInBoundedChunksAndReadingsComeAfter)
{
    ElectronicScaleWeightProvider &provider = ElectronicScaleWeightProvider::instance();
    // The provider is shared and other cases set a length of 7, so the length is set here and not
    // assumed.
    ASSERT_TRUE(QCoro::waitFor(provider.setWeightLength(16)));
    ASSERT_TRUE(QCoro::waitFor(provider.connect(QStringLiteral("COM3"), 9600)));
    QList<qint64> grams;
    ScaleReadingSubscription sub = provider.weighListener()->listen(
        [&](const ElectronicScaleWeightResult &r) { grams.append(r.grams()); });
    qsizetype largest = 0;
    qsizetype taken = 0;
    // The serial object outlives this test, so the connection is tied to a local context. Declared
    // after the two counters, it is destroyed before them, and the lambda cannot write to counters
    // that are gone.
    QObject scope;
    QObject::connect(ElectronicScaleWeightProvider::electronicScaleSerial(), &ElectronicScaleSerial::readStream, &scope,
                     [&](const QByteArray &chunk) {
                         largest = std::max(largest, chunk.size());
                         taken += chunk.size();
                     });
    const qsizetype cap = qsizetype(ElectronicScaleSerial::readBufferBytes);
    // Written as fast as the terminal takes it; each time it is full, on once the program has read.
    const auto flood = [&](const QByteArray &bytes) {
        // A fatal assertion inside the lambda leaves only the lambda, which is why each call is
        // wrapped in ASSERT_NO_FATAL_FAILURE.
        const qsizetype before = taken;
        qsizetype written = 0;
        while (written < bytes.size()) {
            const qsizetype n = pty.writeSome(bytes.mid(written));
            ASSERT_GE(n, 0);
            written += n;
            if (written < bytes.size()) {
                // No events run between the write and this line, so the wait ends only when a
                // later read has made room in the terminal.
                const qsizetype seen = taken;
                ASSERT_TRUE(waitForEvents([&] { return taken > seen; }, 60000));
            }
        }
        ASSERT_TRUE(waitForEvents([&] { return taken == before + bytes.size(); }, 60000))
            << taken - before << " of " << bytes.size();
    };
    // One byte above the cap needs at least two reads, and 64 * cap + 1 below needs at least 65.
    // The fake clock stands still meanwhile, so the filter's 3 s check does not come due, however
    // long the flood takes.
    ASSERT_NO_FATAL_FAILURE(flood(QByteArray(cap + 1, 'A')));
    EXPECT_LE(largest, cap);
    ASSERT_NO_FATAL_FAILURE(flood(QByteArray(64 * cap + 1, 'A')));
    EXPECT_LE(largest, cap);
    EXPECT_TRUE(grams.isEmpty());

    pty.write(frame16('S', "+001.250kg"));
    ASSERT_TRUE(waitForEvents([&] { return !grams.isEmpty(); }, 60000));
    EXPECT_EQ(grams, QList<qint64>{1250});
    EXPECT_LE(largest, cap);
    sub.cancel();
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(ScaleFilterTest);
// This holds because TearDown closes the shared provider and clears every port mapping a case has
// set.
CASHIER_CASES_SHARE_A_PROCESS(ScaleOnPtyTest);

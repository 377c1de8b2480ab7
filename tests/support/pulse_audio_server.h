#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A Debian `pulseaudio` sound server for tests, of this test alone: its configuration, runtime
// folder and socket live in a temporary folder, it loads no default script (no sound card, no
// session bus), and it offers one null sink whose monitor is recorded by a source of its own
// (Qt Multimedia lists no monitor as an input). Anonymous clients of the socket are let in.
// A client reaches it by PULSE_SERVER=serverAddress(), set before it first opens sound.
class PulseAudioServer {
public:
    PulseAudioServer();
    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer &) = delete;
    PulseAudioServer &operator=(const PulseAudioServer &) = delete;

    // Starts the server and waits until its socket is there (made after the sink and the source).
    // False (with the reason in lastError()) when it cannot be started.
    bool start();
    // Stops the server (SIGTERM, then SIGKILL) and waits until it has exited.
    void stop();
    bool isRunning() const;

    // "unix:<socket path>", the value of PULSE_SERVER.
    QString serverAddress() const;
    // The null sink's name (an output device id of Qt Multimedia).
    static QByteArray sinkName() { return QByteArrayLiteral("cashier_test_sink"); }
    // The source that records what the sink plays (an input device id of Qt Multimedia).
    static QByteArray monitorSourceName() { return QByteArrayLiteral("cashier_test_monitor"); }
    QString lastError() const { return _lastError; }
    // What the server has written so far.
    QString logText() const;

private:
    QString socketPath() const;

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<QProcess> _process;
    QString _lastError;
};

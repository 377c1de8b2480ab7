#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>

#include <optional>

#include <QSerialPort>

// The serial port of the cash-register scale. It opens the port by name (8 data bits, no parity,
// 1 stop bit, no flow control), reads it on the UI thread and republishes every chunk it receives
// on readStream, to the subscribers connected at that moment. It knows nothing of frames or
// weights. The one instance is held by ElectronicScaleWeightProvider.
class ElectronicScaleSerial : public QObject {
    Q_OBJECT
public:
    // The port's read buffer, and so the largest chunk one read hands on: 64 of the longest
    // frames. A peer sending faster than the program reads waits in the terminal's own buffer
    // instead of growing the program's.
    static constexpr qint64 readBufferBytes = 1024;

    explicit ElectronicScaleSerial(QObject *parent = nullptr);
    ~ElectronicScaleSerial() override;

    // Opens and configures the port and starts reading; whether the port is open.
    QCoro::Task<bool> connect(QString portName, int baudRate);
    // Stops reading and closes the port; the result of closing (true when nothing was open).
    // Every frame filter built so far goes silent.
    QCoro::Task<bool> close();
    bool isOpen() const;
    // The frame length of readings feeds built from now on: 16 or 7.
    QCoro::Task<bool> setWeightLength(int length);
    int weightLength() const { return _weightLength; }

Q_SIGNALS:
    // One received chunk of raw bytes (possibly empty).
    void readStream(const QByteArray &chunk);

private:
    void _onReadyRead();
    void _onError(int error);
    void _sendPendingData();
    bool _closeNow();

    QPointer<QSerialPort> _port;
    int _weightLength = 16;
    std::optional<QDateTime> _lastDataLogTime;
    std::optional<QByteArray> _pendingData;
};

#pragma once

// The counter's devices as a test plugs them in: a network receipt printer played by a printer
// sink, and the price display on a pseudo-terminal, switched on as the settings page saves it
// (the test clears DeploymentConfig in its tear-down).

#include "printer_sink.h"
#include "pty_pair.h"

#include "module/peripheral/serial/serial_device_model.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/entity/print/print_info.h"
#include "utils/deployment_config.h"

#include <QCoro/QCoroTask>

// A receipt printer in use on the network at the sink's address, 80 mm paper.
inline PrintInfo sinkReceiptPrinter(const PrinterSink &sink, const QString &deviceId)
{
    PrintInfo p;
    p.deviceId = deviceId;
    p.deviceIp = sink.address().toString();
    p.connectType = QStringLiteral("1");
    p.printType = QStringLiteral("0");
    p.status = QStringLiteral("1");
    p.paperWidth = QStringLiteral("2");
    return p;
}

// The price display on the pseudo-terminal's slave side as port "COM2".
inline void plugPriceDisplay(const PtyPair &pty)
{
    DeploymentConfig::instance().set(QStringLiteral("serial/COM2"), pty.slavePath());
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::digitalDisplaySwitch), true));
    DigitalDisplayModel model{QStringLiteral("建兴"), QStringLiteral("1"), true, QStringLiteral("COM2"), QStringLiteral("9600")};
    QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::digitalDisplaySaveKey), model.toJson()));
}

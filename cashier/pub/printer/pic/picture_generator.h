#pragma once

#include "pub/entity/print/print_content.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/pic/picture_commands.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QCoro/QCoroTask>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

// A view that can be drawn into a picture off screen: it knows its own size and the ratio of
// picture pixels to its units.
class ATempWidget {
public:
    virtual ~ATempWidget() = default;
    virtual double pixelRatio() const { return 1.0; }
    // The picture of the view; none when it cannot be drawn. May throw.
    virtual std::optional<QImage> render() const = 0;
};

// One picture to make: the view, its kind and what the print pipeline attaches (the printer and
// the job). Tasks are told apart by identity.
struct PicGenerateTask {
    std::shared_ptr<const ATempWidget> view;
    PrintTypeEnum kind = PrintTypeEnum::receipt;
    PrinterDevice device;
    PrintContent content;
    // The generation of the printer queue that handed the job out (0: no queue's, a test print).
    quint64 queueGeneration = 0;
};
using PicGenerateTaskPtr = std::shared_ptr<PicGenerateTask>;

// The picture made for a task (none when drawing failed) and the call that frees the generator's
// slot: its consumer calls it exactly once, when done with the result.
class PicGenerateResult {
public:
    PicGenerateResult(std::optional<QImage> picture, PicGenerateTaskPtr task, std::function<void()> onComplete)
        : picture(std::move(picture)), task(std::move(task)), _onComplete(std::move(onComplete))
    {
    }
    std::optional<QImage> picture;
    PicGenerateTaskPtr task;

    // The picture as PNG bytes; none without a picture.
    QCoro::Task<std::optional<QByteArray>> convertUint8List() const;
    // Frees the slot; calls after the first do nothing.
    void complete();

private:
    std::function<void()> _onComplete;
};
using PicGenerateResultPtr = std::shared_ptr<PicGenerateResult>;

// The channels of the off-screen generator: tasks in, results out. Tasks published while no
// factory listens are dropped; every result listener hears every result.
class PictureGeneratorProvider : public QObject {
    Q_OBJECT
public:
    static PictureGeneratorProvider &instance();
    void addPicGeneratorTask(PicGenerateTaskPtr task) { Q_EMIT picGenerateTask(task); }
    void publishResult(PicGenerateResultPtr result);

Q_SIGNALS:
    void picGenerateTask(PicGenerateTaskPtr task);
    void picGenerateResult(PicGenerateResultPtr result);

private:
    PictureGeneratorProvider() = default;
};

// The generator of one kind: its slots draw one task at a time each, tasks in arrival order, the
// same task once. A slot stays busy until the completion call of its result, so a task never
// loses its entry to the result of the one before.
class PictureGeneratorFactory : public QObject {
    Q_OBJECT
public:
    PictureGeneratorFactory(PrintTypeEnum kind, QList<int> slotKeys, QObject *parent = nullptr);
    ~PictureGeneratorFactory() override;

    PrintTypeEnum kind() const { return _kind; }
    std::optional<PicGenerateTaskPtr> getTask(int key) const;
    void finishTask(int key, bool success, std::optional<QImage> picture);
    void dispose();

    qsizetype pendingCount() const { return qsizetype(_pending.size()); }
    qsizetype busyCount() const { return _busyKeys.size(); }

private:
    void _addTask(PicGenerateTaskPtr task);
    void _doWork();
    void _capture(int key, PicGenerateTaskPtr task);
    void _complete(int key, PicGenerateTaskPtr task);

    PrintTypeEnum _kind;
    QList<int> _idleKeys;
    QList<int> _busyKeys;
    std::map<int, PicGenerateTaskPtr> _taskMap;
    std::deque<PicGenerateTaskPtr> _pending;
    QMetaObject::Connection _subscription;
};

class ReceiptGeneratorFactory : public PictureGeneratorFactory {
public:
    explicit ReceiptGeneratorFactory(QList<int> keys) : PictureGeneratorFactory(PrintTypeEnum::receipt, std::move(keys)) {}
};
class LabelGeneratorFactory : public PictureGeneratorFactory {
public:
    explicit LabelGeneratorFactory(QList<int> keys) : PictureGeneratorFactory(PrintTypeEnum::label, std::move(keys)) {}
};

// The program's generator: one label slot and one receipt slot, made at start.
class PicGeneratorManager {
public:
    static PicGeneratorManager &instance();
    void init();
    void dispose();
    bool isRunning() const { return _receipt != nullptr; }
    PictureGeneratorFactory *receiptFactory() const { return _receipt.get(); }
    PictureGeneratorFactory *labelFactory() const { return _label.get(); }

private:
    std::unique_ptr<LabelGeneratorFactory> _label;
    std::unique_ptr<ReceiptGeneratorFactory> _receipt;
};

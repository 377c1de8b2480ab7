/*
 * Turns published print tasks into off-screen pictures, with a limited number in progress for each
 * kind. A task arrives through the provider's signal, waits in a factory's queue, takes an idle
 * slot key, is rendered on a later turn of the event loop and leaves as a result through the
 * provider's other signal. The result carries the call that frees the key, so its consumer sets
 * the pace: a waiting task starts only once a slot is free. The manager owns the factories and has
 * to be initialised before tasks are published, because nothing picks them up earlier.
 */
#include "pub/printer/pic/picture_generator.h"

#include <QBuffer>
#include <QMetaMethod>
#include <QPointer>
#include <QDebug>
#include <QTimer>

#include <exception>

namespace picture_generator {
void log(const QString &text) { qDebug().noquote() << "[picture]" << text; }
} // namespace picture_generator

// ---------------------------------------------------------------- result

QCoro::Task<std::optional<QByteArray>> PicGenerateResult::convertUint8List() const
{
    if (!picture || picture->isNull())
        co_return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed encoding and an empty output both come back as no bytes, so the caller has one case
    // to check.
    if (!picture->save(&buffer, "PNG") || png.isEmpty())
        co_return std::nullopt;
    co_return png;
}

void PicGenerateResult::complete()
{
    // The callback is moved out before it runs, so a second call, even one made from inside the
    // callback, finds an empty function.
    if (auto done = std::exchange(_onComplete, {}))
        done();
}

// ---------------------------------------------------------------- provider

PictureGeneratorProvider &PictureGeneratorProvider::instance()
{
    // Never deleted, so it still exists when the static manager destroys its factories at exit.
    static PictureGeneratorProvider *provider = new PictureGeneratorProvider;
    return *provider;
}

void PictureGeneratorProvider::publishResult(PicGenerateResultPtr result)
{
    // Nobody to consume it: free the slot at once rather than keep it busy for good.
    if (!isSignalConnected(QMetaMethod::fromSignal(&PictureGeneratorProvider::picGenerateResult))) {
        picture_generator::log(QStringLiteral("结果无人接收，释放任务"));
        result->complete();
        return;
    }
    Q_EMIT picGenerateResult(result);
}

// ---------------------------------------------------------------- factory

PictureGeneratorFactory::PictureGeneratorFactory(PrintTypeEnum kind, QList<int> slotKeys, QObject *parent)
    : QObject(parent), _kind(kind), _idleKeys(std::move(slotKeys))
{
    _subscription = connect(&PictureGeneratorProvider::instance(), &PictureGeneratorProvider::picGenerateTask, this,
                            [this](PicGenerateTaskPtr task) {
                                // A factory hears tasks of other kinds too; this test keeps a
                                // label out of the receipt slot.
                                if (task && task->kind == _kind)
                                    _addTask(std::move(task));
                            });
}

PictureGeneratorFactory::~PictureGeneratorFactory() { dispose(); }

void PictureGeneratorFactory::dispose()
{
    disconnect(_subscription);
    _idleKeys.clear();
    _busyKeys.clear();
    _taskMap.clear();
    _pending.clear();
}

std::optional<PicGenerateTaskPtr> PictureGeneratorFactory::getTask(int key) const
{
    const auto it = _taskMap.find(key);
    if (it == _taskMap.end())
        return std::nullopt;
    return it->second;
}

// Tasks are compared by pointer: one published again while it waits or holds a slot is not queued
// twice, but another task with equal content is.
void PictureGeneratorFactory::_addTask(PicGenerateTaskPtr task)
{
    for (const auto &t : _pending) {
        if (t == task) {
            _doWork();
            return;
        }
    }
    for (const auto &[key, t] : _taskMap) {
        if (t == task) {
            _doWork();
            return;
        }
    }
    _pending.push_back(std::move(task));
    _doWork();
}

// Starts at most one task per call, which is enough because adding a task and freeing a slot both
// call it again. With the single key 2 and tasks A and B, A takes key 2 and B waits until A's
// result is completed.
void PictureGeneratorFactory::_doWork()
{
    if (_idleKeys.isEmpty() || _pending.empty())
        return;
    const int key = _idleKeys.takeFirst();
    PicGenerateTaskPtr task = _pending.front();
    _pending.pop_front();
    _taskMap[key] = task;
    _busyKeys.append(key);
    // Drawn on the next turn of the event loop: the caller that published the task returns first.
    QTimer::singleShot(0, this, [this, key, task] { _capture(key, task); });
}

void PictureGeneratorFactory::_capture(int key, PicGenerateTaskPtr task)
{
    // After a dispose the map is empty and getTask gives nullopt, which also differs from the
    // task.
    if (getTask(key) != task)
        return; // disposed meanwhile
    std::optional<QImage> picture;
    try {
        if (task->view)
            picture = task->view->render();
        if (picture && !picture->isNull())
            picture_generator::log(QStringLiteral("图片宽高：宽 ：%1, 高：%2").arg(picture->width()).arg(picture->height()));
        else
            picture.reset();
    } catch (const std::exception &e) {
        picture_generator::log(QString::fromUtf8(e.what()));
        picture.reset();
    }
    picture_generator::log(picture ? QStringLiteral("图片生成成功") : QStringLiteral("图片生成失败"));
    finishTask(key, picture.has_value(), picture);
}

void PictureGeneratorFactory::finishTask(int key, bool success, std::optional<QImage> picture)
{
    const auto task = getTask(key);
    if (!task) {
        picture_generator::log(QStringLiteral("警告：完成任务时发现任务为 null，可能已被移除"));
        _busyKeys.removeAll(key);
        if (!_idleKeys.contains(key))
            _idleKeys.append(key);
        _doWork();
        return;
    }
    const PicGenerateTaskPtr t = *task;
    // The consumer may complete the result after the factory is destroyed; the guarded pointer is
    // null by then and the callback only logs.
    QPointer<PictureGeneratorFactory> self(this);
    auto result = std::make_shared<PicGenerateResult>(success ? std::move(picture) : std::nullopt, t,
                                                      [self, key, t, success] {
                                                          picture_generator::log(
                                                              success ? QStringLiteral("图片生成成功，调用回调函数，触发_doWork")
                                                                      : QStringLiteral("图片生成失败，调用回调函数，触发_doWork"));
                                                          if (self)
                                                              self->_complete(key, t);
                                                      });
    PictureGeneratorProvider::instance().publishResult(result);
}

void PictureGeneratorFactory::_complete(int key, PicGenerateTaskPtr task)
{
    // The key alone does not prove ownership, since the slot may hold a newer task. A completion
    // frees it only while the entry is still the task it was made for.
    const auto it = _taskMap.find(key);
    if (it == _taskMap.end() || it->second != task)
        return;
    _taskMap.erase(it);
    _busyKeys.removeAll(key);
    if (!_idleKeys.contains(key))
        _idleKeys.append(key);
    _doWork();
}

// ---------------------------------------------------------------- manager

PicGeneratorManager &PicGeneratorManager::instance()
{
    static PicGeneratorManager manager;
    return manager;
}

void PicGeneratorManager::init()
{
    if (isRunning())
        return;
    _label = std::make_unique<LabelGeneratorFactory>(QList<int>{1});
    _receipt = std::make_unique<ReceiptGeneratorFactory>(QList<int>{2});
}

void PicGeneratorManager::dispose()
{
    _label.reset();
    _receipt.reset();
}

#include "moc_picture_generator.cpp"

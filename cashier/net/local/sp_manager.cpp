#include "net/local/sp_manager.h"

#include "net/local/sp_keys.h"
#include "launch/launch_names.h"
#include "pub/event/event_bus_util.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"
#include "utils/file_utils.h"
#include "utils/json_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

SpManager *SpManager::_instance = nullptr;
std::optional<SpManager::Json> SpManager::_store;
QString SpManager::_path;
AsyncMutex SpManager::_lock;
bool SpManager::_readOnly = false;
std::optional<SpManager::Restore> SpManager::_restore;
bool SpManager::_restoreTold = false;
std::optional<SpManager::Json> SpManager::_older;

namespace {

constexpr int openAttemptLimit = 1;

std::string keyOf(const QString &key) { return key.toStdString(); }

QString fromStd(const std::string &s) { return QString::fromStdString(s); }

const SpManager::Json *find(const std::optional<SpManager::Json> &store, const QString &key)
{
    if (!store)
        return nullptr;
    const auto it = store->find(keyOf(key));
    return it == store->end() ? nullptr : &*it;
}

std::optional<SpManager::Json> parseObjectText(const std::string &text)
{
    SpManager::Json value = JsonGuard::parseOrDiscarded(text);
    if (value.is_object())
        return value;
    return std::nullopt;
}

// Moves a damaged settings file out of the way, keeping it for a support engineer.
void keepAside(const QString &path)
{
    const QString stamp = AppClock::now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    if (QFile::rename(path, target)) {
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        LogWork::writeExceptionLog(QStringLiteral("设置文件已损坏，已另存为: ") + target);
    } else if (QFile::remove(path)) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件已损坏且无法另存，已删除: ") + path);
    } else {
        LogWork::writeExceptionLog(QStringLiteral("设置文件已损坏，无法移除: ") + path);
    }
}

} // namespace

bool SpManager::isOpen() { return _store.has_value(); }

std::optional<SpManager::Restore> SpManager::restore() { return _restore; }

std::optional<SpManager::Restore> SpManager::takeRestore()
{
    if (!_restore || std::exchange(_restoreTold, true))
        return std::nullopt;
    return _restore;
}
bool SpManager::openingDone() { return _instance != nullptr; }

QString SpManager::backupFilePath(const QString &preferencesPath)
{
    QString backup = preferencesPath;
    if (backup.endsWith(QLatin1String(".json")))
        backup.chop(5);
    return backup + QStringLiteral("_backup.json");
}

QString SpManager::olderBackupFilePath(const QString &preferencesPath)
{
    QString backup = backupFilePath(preferencesPath);
    backup.chop(5);
    return backup + QStringLiteral(".1.json");
}

QStringList SpManager::identityKeys()
{
    return {QString::fromLatin1(SpKeys::shopId), QString::fromLatin1(SpKeys::deviceId)};
}

QStringList SpManager::lostIdentityKeys(const Json &store, const Json &backup)
{
    const auto holds = [](const Json &json, const QString &key) {
        if (!json.is_object())
            return false;
        const auto it = json.find(keyOf(key));
        return it != json.end() && it->is_string() && !it->get_ref<const std::string &>().empty();
    };
    QStringList lost;
    for (const QString &key : identityKeys())
        if (holds(backup, key) && !holds(store, key))
            lost << key;
    return lost;
}

namespace {

// The keys of `generation` that `store` does not hold.
QStringList missingKeys(const SpManager::Json &store, const SpManager::Json &generation)
{
    QStringList missing;
    if (!generation.is_object())
        return missing;
    for (auto it = generation.begin(); it != generation.end(); ++it)
        if (!store.is_object() || !store.contains(it.key()))
            missing << QString::fromStdString(it.key());
    return missing;
}

// More keys than one write removes: a file that lacks this many of the newest backup's is damage.
constexpr qsizetype lostAgainstNewest = 2;
// The least number of lost keys that can make "far fewer".
constexpr qsizetype farFewerLost = 3;

} // namespace

bool SpManager::farFewerKeys(const Json &store, const Json &generation)
{
    if (!generation.is_object())
        return false;
    const qsizetype missing = missingKeys(store, generation).size();
    const qsizetype kept = qsizetype(generation.size()) - missing;
    return missing >= farFewerLost && kept * 2 < qsizetype(generation.size());
}

QStringList SpManager::lostKeys(const Json &store, const Json &generation, bool newest)
{
    QStringList lost = lostIdentityKeys(store, generation);
    const QStringList missing = missingKeys(store, generation);
    const bool many = newest ? missing.size() >= lostAgainstNewest : farFewerKeys(store, generation);
    if (many)
        for (const QString &key : missing)
            if (!lost.contains(key))
                lost << key;
    return lost;
}

QStringList SpManager::_lostAgainstBackups(const Json &store)
{
    QStringList lost;
    bool newest = true;
    for (const QString &path : {backupFilePath(_path), olderBackupFilePath(_path)}) {
        const bool isNewest = std::exchange(newest, false);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const auto backup = parseStore(file.readAll());
        if (!backup)
            continue;
        for (const QString &key : lostKeys(store, *backup, isNewest))
            if (!lost.contains(key))
                lost << key;
    }
    return lost;
}

void SpManager::_ageOlderGeneration(const QByteArray &content, const Json &store)
{
    const QString older = olderBackupFilePath(_path.isEmpty() ? preferencesFilePath() : _path);
    if (!_older) {
        QFile file(older);
        if (file.open(QIODevice::ReadOnly))
            if (auto held = parseStore(file.readAll()))
                _older = std::move(*held);
    }
    // The generation before is what a damaged file is checked against and restored from; a file
    // that lost most of it does not become it (the program's own writes that remove as much age
    // it as they go, see _change).
    if (_older && farFewerKeys(store, *_older)) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件的设置项远少于上一代备份，上一代备份保持不变: %1/%2")
                                       .arg(store.size())
                                       .arg(_older->size()));
        return;
    }
    const auto aged = FileUtils::writeFileAtomically(older, content);
    if (!aged) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件上一代备份失败: ") + aged.error());
        return;
    }
    _older = store;
}

QString SpManager::preferencesFilePath()
{
    return LaunchNames::preferencesFilePath();
}

QString SpManager::_getPreferencesFilePath()
{
    const QString path = preferencesFilePath();
    if (path.isEmpty()) {
        LogWork::writeExceptionLog(QStringLiteral("获取设置文件路径失败: 找不到应用支持目录"));
        return {};
    }
    LogWork::writeExceptionLog(QStringLiteral("设置文件路径: ") + path);
    return path;
}

std::expected<SpManager::Json, QString> SpManager::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return Json::object();
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(QStringLiteral("无法读取设置文件: ") + file.errorString());
    return parseStore(file.readAll());
}

std::expected<SpManager::Json, QString> SpManager::parseStore(const QByteArray &bytes)
{
    try {
        Json value = JsonGuard::parse(bytes);
        if (!value.is_object())
            return std::unexpected(QStringLiteral("设置文件不是JSON对象"));
        return value;
    } catch (const nlohmann::json::parse_error &e) {
        // The position and a short cut of the text around it: the file holds the staff's rights
        // and the users, which a log line does not quote.
        constexpr qsizetype around = 24;
        const qsizetype at = qBound<qsizetype>(0, qsizetype(e.byte) - 1, bytes.size());
        const qsizetype from = qMax<qsizetype>(0, at - around);
        const QString cut = QString::fromUtf8(bytes.mid(from, qMin<qsizetype>(bytes.size(), at + around) - from))
                                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        return std::unexpected(QStringLiteral("设置文件解析失败: 第%1字节(共%2字节)附近: %3")
                                   .arg(qsizetype(e.byte))
                                   .arg(bytes.size())
                                   .arg(cut));
    } catch (const std::exception &e) {
        return std::unexpected(QStringLiteral("设置文件解析失败: ") + QString::fromUtf8(e.what()).left(120));
    }
}

bool SpManager::isValidBackup(const QByteArray &content)
{
    bool quote = false;
    bool letter = false;
    for (const char c : content) {
        quote = quote || c == '"';
        letter = letter || (c >= 65 && c <= 122);
    }
    if (!quote || !letter)
        return false;
    // A backup that passes the quick test but cannot be opened would leave the store closed on
    // every start; such a backup is treated as invalid, so the device starts from defaults.
    return parseStore(content).has_value();
}

QCoro::Task<SpManager *> SpManager::getInstance()
{
    if (_instance)
        co_return _instance;
    co_await _lock.lock();
    AsyncMutex::Guard release(_lock);
    if (!_instance) {
        auto *instance = new SpManager();
        _init();
        _instance = instance;
    }
    co_return _instance;
}

void SpManager::setReadOnly(bool readOnly) { _readOnly = readOnly; }

bool SpManager::isReadOnly() { return _readOnly; }

void SpManager::_init()
{
    _path = _getPreferencesFilePath();
    if (_path.isEmpty())
        return;
    auto opened = loadFile(_path);
    if (_readOnly) {
        // The writing process repairs a damaged file; a reader falls back to a valid backup in
        // memory and touches nothing on disk.
        if (opened && _lostAgainstBackups(*opened).isEmpty()) {
            _store = std::move(*opened);
            return;
        }
        if (!opened)
            LogWork::writeExceptionLog(QStringLiteral("设置存储初始化失败(只读): ") + opened.error());
        else
            LogWork::writeExceptionLog(QStringLiteral("设置文件缺少必需的设置项(只读)，使用备份"));
        QFile backup(backupFilePath(_path));
        if (backup.open(QIODevice::ReadOnly)) {
            const QByteArray content = backup.readAll();
            if (isValidBackup(content)) {
                auto fromBackup = loadFile(backupFilePath(_path));
                if (fromBackup)
                    _store = std::move(*fromBackup);
            }
        }
        return;
    }
    // A file that parses but lost what a backup holds (emptied to "{}", cut to a few keys) is as
    // damaged as one that does not parse: taken as good, it would become the backup too.
    const QStringList lost = opened ? _lostAgainstBackups(*opened) : QStringList();
    if (opened && lost.isEmpty()) {
        _store = std::move(*opened);
        _backupPreferences();
        return;
    }
    LogWork::writeExceptionLog(QStringLiteral("设置存储初始化失败(第%1/%2次): %3")
                                   .arg(1)
                                   .arg(openAttemptLimit)
                                   .arg(opened ? QStringLiteral("设置文件缺少必需的设置项: ") + lost.join(QStringLiteral(", "))
                                               : opened.error()));
    // Until a backup is found to be usable, the report says the settings start empty. The newest
    // generation that holds the identity the file lost comes back.
    _restore = Restore{};
    QStringList needed;
    for (const QString &key : identityKeys())
        if (lost.contains(key))
            needed << key;
    _restorePreferencesFromBackup(needed);
    auto reopened = loadFile(_path);
    if (!reopened) {
        LogWork::writeExceptionLog(QStringLiteral("从备份恢复后重新初始化失败: ") + reopened.error());
        return;
    }
    _store = std::move(*reopened);
    if (_restore->fromBackup)
        _restore->keyCount = int(_store->size());
    _backupPreferences();
}

void SpManager::_backupPreferences()
{
    const QString path = preferencesFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    const QString backup = backupFilePath(path);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件备份失败: ") + source.errorString());
        return;
    }
    const QByteArray content = source.readAll();
    source.close();
    // The generation before is the store as this start found it good: the backup follows the
    // session's writes from here on, this copy stays as it is until the next good start.
    const QString older = olderBackupFilePath(path);
    QFile olderFile(older);
    if (!(olderFile.open(QIODevice::ReadOnly) && olderFile.size() == content.size() && olderFile.readAll() == content)) {
        olderFile.close();
        _ageOlderGeneration(content, _store ? *_store : Json::object());
    }
    if (!_older) {
        QFile file(older);
        if (file.open(QIODevice::ReadOnly))
            if (auto held = parseStore(file.readAll()))
                _older = std::move(*held);
    }
    // A backup that already holds the file's text stays as it is.
    QFile kept(backup);
    if (kept.open(QIODevice::ReadOnly) && kept.size() == content.size() && kept.readAll() == content)
        return;
    kept.close();
    // The new backup replaces the old one by a rename once it is wholly on disk; a backup that
    // cannot be written (a full disk) leaves the old one as it was.
    const auto written = FileUtils::writeFileAtomically(backup, content);
    if (!written) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件备份失败: ") + written.error());
        return;
    }
    LogWork::writeLog(QStringLiteral("设置文件备份成功: ") + backup, LogErrorType::netError);
}

void SpManager::_restorePreferencesFromBackup(const QStringList &needed)
{
    const QString path = preferencesFilePath();
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path))
        keepAside(path);
    bool anyBackup = false;
    for (const QString &backup : {backupFilePath(path), olderBackupFilePath(path)}) {
        if (!QFileInfo::exists(backup))
            continue;
        anyBackup = true;
        QFile file(backup);
        if (!file.open(QIODevice::ReadOnly)) {
            LogWork::writeExceptionLog(QStringLiteral("读取备份文件失败: ") + file.errorString());
            continue;
        }
        const QByteArray content = file.readAll();
        const QDateTime savedAt = QFileInfo(backup).lastModified();
        if (!isValidBackup(content)) {
            LogWork::writeExceptionLog(QStringLiteral("备份文件无效，无法恢复: ") + backup);
            continue;
        }
        // A generation that lacks what the file lost gives nothing back: the next one may.
        const QStringList held = lostIdentityKeys(Json::object(), *parseStore(content));
        if (std::any_of(needed.begin(), needed.end(), [&](const QString &key) { return !held.contains(key); })) {
            LogWork::writeExceptionLog(QStringLiteral("备份文件也缺少必需的设置项: ") + backup);
            continue;
        }
        const auto written = FileUtils::writeFileAtomically(path, content);
        if (!written) {
            LogWork::writeExceptionLog(QStringLiteral("从备份恢复设置文件失败: ") + written.error());
            return;
        }
        if (_restore) {
            _restore->fromBackup = true;
            _restore->savedAt = savedAt;
        }
        LogWork::writeLog(QStringLiteral("已从备份恢复设置文件: ") + backup
                              + (needed.isEmpty() ? QString()
                                                  : QStringLiteral("，恢复了缺少的设置项: ") + needed.join(QStringLiteral(", "))),
                          LogErrorType::netError);
        return;
    }
    // No generation holds all the file lost: the newest usable one is still better than nothing.
    if (!needed.isEmpty()) {
        _restorePreferencesFromBackup({});
        return;
    }
    LogWork::writeExceptionLog(anyBackup ? QStringLiteral("备份文件无效，无法恢复") : QStringLiteral("备份文件不存在，无法恢复"));
}

// ---- reads ------------------------------------------------------------------------------------

bool SpManager::contains(const QString &key) { return find(_store, key) != nullptr; }

QStringList SpManager::keys()
{
    QStringList out;
    if (_store && _store->is_object())
        for (auto it = _store->begin(); it != _store->end(); ++it)
            out << fromStd(it.key());
    return out;
}

QString SpManager::getString(const QString &key, const QString &defaultValue)
{
    const Json *v = find(_store, key);
    return v && v->is_string() ? fromStd(v->get<std::string>()) : defaultValue;
}

std::optional<bool> SpManager::getBool(const QString &key, std::optional<bool> defaultValue)
{
    const Json *v = find(_store, key);
    return v && v->is_boolean() ? std::optional<bool>(v->get<bool>()) : defaultValue;
}

qint64 SpManager::getInt(const QString &key, qint64 defaultValue)
{
    const Json *v = find(_store, key);
    if (v && v->is_number_integer())
        return v->get<qint64>();
    return defaultValue;
}

std::optional<QStringList> SpManager::getStringList(const QString &key)
{
    const Json *v = find(_store, key);
    if (!v || !v->is_array())
        return std::nullopt;
    QStringList out;
    for (const Json &item : *v) {
        if (item.is_string())
            out.append(fromStd(item.get<std::string>()));
    }
    return out;
}

std::optional<SpManager::Json> SpManager::getDynamic(const QString &key)
{
    const Json *v = find(_store, key);
    return v ? std::optional<Json>(*v) : std::nullopt;
}

std::optional<SpManager::Json> SpManager::getObject(const QString &key)
{
    const Json *v = find(_store, key);
    if (v && v->is_object())
        return *v;
    if (!v || !v->is_string() || v->get_ref<const std::string &>().empty())
        return std::nullopt;
    auto decoded = parseObjectText(v->get<std::string>());
    if (!decoded)
        LogWork::writeExceptionLog(QStringLiteral("设置项不是有效的JSON对象: ") + key);
    return decoded;
}

std::optional<std::vector<SpManager::Json>> SpManager::getObjectList(const QString &key)
{
    const Json *v = find(_store, key);
    if (!v || !v->is_array())
        return std::nullopt;
    std::vector<Json> out;
    out.reserve(v->size());
    for (const Json &item : *v) {
        std::optional<Json> decoded;
        if (item.is_string())
            decoded = parseObjectText(item.get<std::string>());
        if (decoded)
            out.push_back(std::move(*decoded));
        else
            LogWork::writeExceptionLog(QStringLiteral("设置列表中有无效的记录，已跳过: ") + key);
    }
    return out;
}

// ---- writes -----------------------------------------------------------------------------------

std::optional<bool> SpManager::_persist()
{
    if (!_store || _path.isEmpty())
        return std::nullopt;
    std::string text;
    try {
        text = _store->dump();
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件写入失败: ") + QString::fromUtf8(e.what()));
        return false;
    }
    const QByteArray bytes = QByteArray::fromStdString(text);
    const auto written = FileUtils::writeFileAtomically(_path, bytes);
    if (!written) {
        LogWork::writeExceptionLog(QStringLiteral("设置文件写入失败: ") + written.error());
        return false;
    }
    // The backup follows every write, so that a file damaged later gives back this write (or, if
    // the program dies between the two renames, the one before), not the state of the last start.
    // Each file is replaced atomically on its own: at every moment both are whole.
    const auto backedUp = FileUtils::writeFileAtomically(backupFilePath(_path), bytes);
    if (!backedUp)
        LogWork::writeExceptionLog(QStringLiteral("设置文件备份失败: ") + backedUp.error());
    return true;
}

std::optional<bool> SpManager::_change(const std::function<void(Json &)> &change)
{
    if (!_store)
        return std::nullopt;
    if (_readOnly)
        return false;
    // A write that does not reach the disk leaves the store as the file still has it.
    Json before = *_store;
    change(*_store);
    // The file already holds what the store holds: a change that changes nothing is not written
    // again (the start sets several values to what they were).
    if (*_store == before)
        return true;
    const std::optional<bool> persisted = _persist();
    if (persisted != true)
        _store = std::move(before);
    // The program itself dropped the device's identity (a change of shop), or removed so much that
    // the generation before would count the file as damaged (a shop's data cleared, the store
    // cleared): the generation before must not bring it back at the next start, so it takes the
    // store as it is now.
    if (persisted == true && (!lostIdentityKeys(*_store, before).isEmpty() || (_older && farFewerKeys(*_store, *_older)))) {
        const auto aged = FileUtils::writeFileAtomically(olderBackupFilePath(_path), QByteArray::fromStdString(_store->dump()));
        if (!aged)
            LogWork::writeExceptionLog(QStringLiteral("设置文件上一代备份失败: ") + aged.error());
        else
            _older = *_store;
    }
    if (persisted == false)
        EventBusUtil::fire(SettingsNotSaved());
    return persisted;
}

std::optional<bool> SpManager::_put(const QString &key, Json value)
{
    return _change([&](Json &store) { store[keyOf(key)] = std::move(value); });
}

QCoro::Task<std::optional<bool>> SpManager::putString(QString key, QString value)
{
    co_return _put(key, Json(value.toStdString()));
}

QCoro::Task<std::optional<bool>> SpManager::putBool(QString key, bool value) { co_return _put(key, Json(value)); }

QCoro::Task<std::optional<bool>> SpManager::putInt(QString key, qint64 value)
{
    co_return _put(key, Json(static_cast<std::int64_t>(value)));
}

QCoro::Task<std::optional<bool>> SpManager::putStringList(QString key, QStringList value)
{
    Json list = Json::array();
    for (const QString &s : value)
        list.push_back(s.toStdString());
    co_return _put(key, std::move(list));
}

QCoro::Task<std::optional<bool>> SpManager::putObject(QString key, Json value)
{
    co_return _put(key, Json(value.dump()));
}

QCoro::Task<std::optional<bool>> SpManager::putObjectList(QString key, std::vector<Json> values)
{
    Json list = Json::array();
    for (const Json &v : values)
        list.push_back(v.dump());
    co_return _put(key, std::move(list));
}

QCoro::Task<std::optional<bool>> SpManager::remove(QString key)
{
    if (!_store)
        co_return std::nullopt;
    if (_readOnly)
        co_return false;
    if (!contains(key))
        co_return true;
    co_return _change([&](Json &store) { store.erase(keyOf(key)); });
}

QCoro::Task<std::optional<bool>> SpManager::clear()
{
    co_return _change([](Json &store) { store = Json::object(); });
}

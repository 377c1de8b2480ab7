#pragma once

#include "utils/async_mutex.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <expected>
#include <functional>
#include <optional>
#include <vector>

// The device's key-value settings store: one JSON file in the application support directory
// (QStandardPaths::AppDataLocation, on Linux ~/.local/share/<org>/<app>/), named
// "shared_preferences.json", with the backup copy "shared_preferences_backup.json" beside it
// (following every write) and the generation before, "shared_preferences_backup.1.json" (the store
// as the last good start found it). A file that parses but lost what a backup still holds is
// restored as a damaged one is, never taken as good (lostKeys says what counts as lost), and no
// backup generation is replaced by a file with far fewer keys than it holds.
//
// On disk the file is one JSON object, key -> value: a text is a JSON string, a bool a JSON bool,
// an integer a JSON integer, a list of texts a JSON array of strings. Every write replaces the
// file atomically (temporary file + rename) with owner-only permissions (0600). A write that
// cannot be completed (a full disk) answers false and leaves the file, its backup and the values
// in memory as they were.
//
// The store is opened once per process (getInstance). After a successful opening the file is
// copied to the backup, and every write that reaches the disk is written to the backup too, so
// the backup holds the last acknowledged write (a pending payment kept before its request left
// is in it). When the file cannot be read or parsed it is moved aside ("<name>.damaged-<time>"),
// restored from a valid backup if there is one, and opened again; a store that still cannot be
// opened stays closed: reads give their defaults, writes do nothing.
// All calls come from the UI thread.
class SpManager {
public:
    using Json = nlohmann::ordered_json;

    // Opens the store on the first call; concurrent first callers wait for the one opening.
    static QCoro::Task<SpManager *> getInstance();
    static bool isOpen();
    // True once the opening steps have run (also when the store stayed closed).
    static bool openingDone();
    // A read-only process (the customer screen) reads the file but never writes, moves or backs
    // it up: writes answer false and leave the store unchanged. Set it before the first opening.
    static void setReadOnly(bool readOnly);
    static bool isReadOnly();

    static QString getString(const QString &key, const QString &defaultValue = QString());
    static std::optional<bool> getBool(const QString &key, std::optional<bool> defaultValue = false);
    static qint64 getInt(const QString &key, qint64 defaultValue = 0);
    static std::optional<QStringList> getStringList(const QString &key);
    // The raw stored value, or none.
    static std::optional<Json> getDynamic(const QString &key);
    // The JSON text under the key decoded to an object; none when unset, empty or not an object.
    static std::optional<Json> getObject(const QString &key);
    // The stored list of JSON texts, each decoded to an object (undecodable items are skipped and
    // logged); none when unset.
    static std::optional<std::vector<Json>> getObjectList(const QString &key);
    template<class T>
    static std::vector<T> getObjList(const QString &key, const std::function<T(const Json &)> &converter,
                                     std::vector<T> defaultValue = {})
    {
        const auto maps = getObjectList(key);
        if (!maps)
            return defaultValue;
        std::vector<T> out;
        out.reserve(maps->size());
        for (const Json &m : *maps)
            out.push_back(converter(m));
        return out;
    }
    static bool contains(const QString &key);
    // Every stored key, in the store's order (empty when the store is closed).
    static QStringList keys();

    // Writes yield the store's success flag, or none when the store is closed.
    static QCoro::Task<std::optional<bool>> putString(QString key, QString value);
    static QCoro::Task<std::optional<bool>> putBool(QString key, bool value);
    static QCoro::Task<std::optional<bool>> putInt(QString key, qint64 value);
    static QCoro::Task<std::optional<bool>> putStringList(QString key, QStringList value);
    // Stores the JSON text of the value.
    static QCoro::Task<std::optional<bool>> putObject(QString key, Json value);
    // Stores the list of the JSON texts of the items.
    static QCoro::Task<std::optional<bool>> putObjectList(QString key, std::vector<Json> values);
    static QCoro::Task<std::optional<bool>> remove(QString key);
    static QCoro::Task<std::optional<bool>> clear();

    // What the opening did with a settings file it could not read, so that the cashier can be
    // told: the settings of the backup (written with every acknowledged write) came back, or
    // there was no usable backup and the store starts empty.
    struct Restore {
        bool fromBackup = false;
        int keyCount = 0;
        // When the backup was last written.
        QDateTime savedAt;
    };
    // None when the file opened as it was.
    static std::optional<Restore> restore();
    // The report, handed over once: the first screen that tells the cashier takes it.
    static std::optional<Restore> takeRestore();

    // The settings file's path, or empty text when the support directory cannot be found.
    static QString preferencesFilePath();
    static QString backupFilePath(const QString &preferencesPath);
    // The generation before: the backup as it stood when the start before the last one found it
    // (the backup itself follows every write). A store damaged in a way the latest backup took on
    // too still finds the device's identity here.
    static QString olderBackupFilePath(const QString &preferencesPath);
    // The keys a device cannot run without (its shop and device identity). A settings file that
    // lacks one that a backup still holds lost it, and is not taken as good.
    static QStringList identityKeys();
    // Those of identityKeys() that `backup` holds (as non-empty text) and `store` does not.
    static QStringList lostIdentityKeys(const Json &store, const Json &backup);
    // Whether `store` has far fewer keys than `generation`: it lacks at least three of them and
    // keeps fewer than half. No session of the program's own writes leaves a generation that far
    // behind (a write that does ages the generation before with it).
    static bool farFewerKeys(const Json &store, const Json &generation);
    // What a settings file lost against a backup generation, which makes it damage. The newest
    // backup follows every acknowledged write, so the file is at most one write ahead of it and one
    // write removes one key: against it, a lost identity key or two keys lost or more. The
    // generation before is the store of the last good start, from which a session removes keys
    // freely: against it, a lost identity key or far fewer keys. Empty when nothing was lost;
    // otherwise the identity keys lost and, where the file lost many keys, all the keys it lacks.
    static QStringList lostKeys(const Json &store, const Json &generation, bool newest);
    // Reads and parses a settings file; a missing file is an empty store. Exposed for the benchmark.
    static std::expected<Json, QString> loadFile(const QString &path);
    // The store held by a settings file's content: a JSON object, nested at most 64 levels.
    static std::expected<Json, QString> parseStore(const QByteArray &bytes);
    // A backup is usable when it has a quote and a letter (so "{}" is not) and parses as a store.
    static bool isValidBackup(const QByteArray &content);

private:
    SpManager() = default;
    static void _init();
    static QString _getPreferencesFilePath();
    static void _backupPreferences();
    // Restores the newest usable backup generation, one holding `needed` when that is given.
    static void _restorePreferencesFromBackup(const QStringList &needed = {});
    // The keys the file lost (lostKeys) against either backup generation.
    static QStringList _lostAgainstBackups(const Json &store);
    // Writes the generation before, unless that would replace it by far fewer keys.
    static void _ageOlderGeneration(const QByteArray &content, const Json &store);
    // Applies the change and writes the file; when the file cannot be written the change is undone.
    static std::optional<bool> _change(const std::function<void(Json &)> &change);
    static std::optional<bool> _put(const QString &key, Json value);
    static std::optional<bool> _persist();

    static SpManager *_instance;
    static std::optional<Json> _store;
    static QString _path;
    static AsyncMutex _lock;
    static bool _readOnly;
    static std::optional<Restore> _restore;
    static bool _restoreTold;
    // The keys of the generation before as this process last wrote or read it.
    static std::optional<Json> _older;
};

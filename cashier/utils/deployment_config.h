#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The deployment configuration: settings a shop's installation may change without a new build
// (server addresses per environment, broker and mail accounts, the picture host, ...). Every value
// has a built-in default in the code that asks for it; the file only overrides.
//
// Where the file is looked for, first found wins:
//   1. the path in the environment variable CASHIER_CONF;
//   2. "cashier.conf" beside the executable;
//   3. "cashier.conf" in the user's configuration folder (QStandardPaths::AppConfigLocation,
//      on Linux ~/.config/<organisation>/cashier/cashier.conf).
//
// The file is INI text (QSettings' INI format); keys are "group/name", for example
//
//   [server]
//   base_url_pro = https://api.example.com/
//   base_url_fat = https://fat-api.example.com/
//
// Values are never logged: the configuration may hold account secrets. Only the path of the file
// read is logged.
class DeploymentConfig {
public:
    static DeploymentConfig &instance();

    // Reads the first file found in the places above; without one, every key keeps its default.
    // Called once at start; calling again reads the file again.
    void load();
    // Reads one file. False when it does not exist or cannot be read (nothing changes then).
    bool loadFile(const QString &path);

    // The value of `key` ("group/name"), or `defaultValue` when the file does not set it.
    QString value(const QString &key, const QString &defaultValue = QString()) const;
    bool contains(const QString &key) const { return _values.contains(key); }
    // A comma-separated value as a list (blank items dropped), or `defaultValue`.
    QStringList list(const QString &key, const QStringList &defaultValue = {}) const;

    // The file read last, or empty.
    QString sourcePath() const { return _sourcePath; }

    // Sets or clears values in memory (tests, and callers that compute an override).
    void set(const QString &key, const QString &value) { _values.insert(key, value); }
    void clear();

    static QStringList searchPaths();

private:
    QHash<QString, QString> _values;
    QString _sourcePath;
};

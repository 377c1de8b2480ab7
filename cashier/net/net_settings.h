#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The few device settings the request pipeline reads and writes ("sp_use_httpdns",
// "sp_bad_certification", "cache_key_base_url", "cache_key_last_build"). The default goes to the
// settings store (SpManager) once it is open and keeps values in memory before; tests install their
// own.
class NetSettings {
public:
    virtual ~NetSettings() = default;

    virtual QVariant read(const QString &key) const;
    // Stores a value; the write is not awaited by the callers of this seam.
    virtual void write(const QString &key, const QVariant &value);

    QString readString(const QString &key, const QString &defaultValue = QString()) const;
    int readInt(const QString &key, int defaultValue) const;
    bool readBool(const QString &key, bool defaultValue) const;

    // "sp_use_httpdns" (default false): LocalRepository::readUseHTTPDNSFlag.
    bool readUseHTTPDNSFlag() const { return readBool(QStringLiteral("sp_use_httpdns"), false); }
    // "sp_bad_certification" (default true): LocalRepository::readUseCertification.
    bool readUseCertification() const { return readBool(QStringLiteral("sp_bad_certification"), true); }

    static NetSettings &instance();
    // Installs the implementation (nullptr restores the in-memory one). The caller keeps ownership.
    static void install(NetSettings *settings);

private:
    QHash<QString, QVariant> _values;
};

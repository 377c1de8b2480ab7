#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QVariant>

// The settings the shell reads and writes at start, behind one small seam. The key-value store of
// the program (SpManager / LocalRepository) plugs in here; until then an in-memory store keeps the
// values for the run. The customer-screen process marks the store read-only: it never writes the
// settings file.
class ShellSettings {
public:
    virtual ~ShellSettings() = default;

    // Opens the store; false when it cannot be opened (the caller logs and goes on with defaults).
    virtual QCoro::Task<bool> open() = 0;
    virtual QString getString(const QString &key, const QString &defaultValue = QString()) const = 0;
    virtual bool getBool(const QString &key, bool defaultValue) const = 0;
    virtual QCoro::Task<bool> putString(const QString &key, const QString &value) = 0;
    virtual QCoro::Task<bool> putBool(const QString &key, bool value) = 0;
    virtual QCoro::Task<bool> remove(const QString &key) = 0;

    void setReadOnly(bool readOnly) { _readOnly = readOnly; }
    bool isReadOnly() const { return _readOnly; }

    // The store in use (an in-memory one unless another was installed). The caller keeps ownership
    // of an installed store; nullptr goes back to the in-memory one.
    static ShellSettings &instance();
    static void setInstance(ShellSettings *settings);

private:
    bool _readOnly = false;
};

// Keys the shell reads.
namespace ShellKeys {
inline constexpr auto languageCode = "languageCode";
inline constexpr auto countryCode = "countryCode";
inline constexpr auto useHttpDns = "sp_use_httpdns";
inline constexpr auto subScreen = "subScreen";
inline constexpr auto channel = "SP_CHANEL";
} // namespace ShellKeys

// A store held in memory: the interim store of the program and the store of tests.
class MemoryShellSettings : public ShellSettings {
public:
    QCoro::Task<bool> open() override { co_return _openable; }
    QString getString(const QString &key, const QString &defaultValue = QString()) const override;
    bool getBool(const QString &key, bool defaultValue) const override;
    QCoro::Task<bool> putString(const QString &key, const QString &value) override;
    QCoro::Task<bool> putBool(const QString &key, bool value) override;
    QCoro::Task<bool> remove(const QString &key) override;

    void setOpenable(bool openable) { _openable = openable; }
    bool contains(const QString &key) const { return _values.contains(key); }
    QHash<QString, QVariant> values() const { return _values; }

private:
    QHash<QString, QVariant> _values;
    bool _openable = true;
};

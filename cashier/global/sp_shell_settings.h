#pragma once

#include "global/shell_settings.h"

// The shell's settings over the device's settings file (SpManager). A read-only store (the
// customer screen) opens the file for reading only: writes answer false and the file, its backup
// and a damaged copy stay as they are.
class SpShellSettings : public ShellSettings {
public:
    QCoro::Task<bool> open() override;
    QString getString(const QString &key, const QString &defaultValue = QString()) const override;
    bool getBool(const QString &key, bool defaultValue) const override;
    QCoro::Task<bool> putString(const QString &key, const QString &value) override;
    QCoro::Task<bool> putBool(const QString &key, bool value) override;
    QCoro::Task<bool> remove(const QString &key) override;
};

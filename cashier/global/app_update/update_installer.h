#pragma once

#include "utils/seam_entry.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <memory>

// What the self-update needs of the platform: which installer files it accepts, whether a
// downloaded installer was signed by the update publisher, and how an installer is run.
//
// The program's own (`SignedUpdateInstaller`, installed by the shell at start) reads the deployment
// configuration (cashier.conf, group [update]):
//   publisher_certificate  path of the publisher's certificate (PEM); without it no installer runs
//   installer_suffix       the file-name ending of an installer, ".exe" when not set
//   install_program        the program that installs, "{installer}" (the installer itself) when not set
//   install_arguments      its arguments, comma-separated, "{installer}" standing for the file; the
//                          installer's silent switches when not set
class UpdateInstaller {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        bool operator==(const Launch &) const = default;
    };

    virtual ~UpdateInstaller() = default;

    virtual QString installerSuffix() const = 0;
    // Empty when `signature` (a detached CMS signature, DER or PEM) of the file at `path` was made by
    // the configured publisher; otherwise the check that failed, as a user may read it.
    virtual QString verify(const QString &path, const QByteArray &signature) const = 0;
    // How the installer at `path` is started: a program and its argument vector, never a shell line.
    virtual Launch launchFor(const QString &path) const = 0;
    // Runs the launch and waits until it ends: its exit code, or why it could not run.
    virtual QCoro::Task<std::expected<int, QString>> run(Launch launch) = 0;

    // nullptr leaves none installed. With none, `current()` verifies nothing as signed and runs
    // nothing (the unset seam is logged once).
    static void setDefault(std::shared_ptr<UpdateInstaller> installer);
    static UpdateInstaller &current();
    static SeamEntries seamEntries();
};

// The program's installer: a CMS signature check with OpenSSL against the configured publisher
// certificate, and a QProcess run of the configured command. `runner` replaces the process run
// (nothing else) where a caller must not start programs.
class SignedUpdateInstaller : public UpdateInstaller {
public:
    using Runner = std::function<QCoro::Task<std::expected<int, QString>>(Launch)>;
    explicit SignedUpdateInstaller(Runner runner = {});

    QString installerSuffix() const override;
    QString verify(const QString &path, const QByteArray &signature) const override;
    Launch launchFor(const QString &path) const override;
    QCoro::Task<std::expected<int, QString>> run(Launch launch) override;

    // The switches a silent install of the installer gets when the configuration names none.
    static QStringList defaultSwitches();
    // Checks `signature` over the file at `path` against the PEM certificate `certificatePem`, the
    // only signer accepted. Empty when it holds.
    static QString verifyWith(const QString &path, const QByteArray &signature, const QByteArray &certificatePem);
    // An installer left running for longer than this counts as failed.
    static constexpr int runLimitMs = 10 * 60 * 1000;

private:
    Runner _runner;
};

#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// Certificates made at test time with the openssl tool: a test CA with a server certificate for
// 127.0.0.1 and "localhost", and a second, unrelated CA with a server certificate for the same names
// that no test ever trusts. A made set is kept in the build tree ("tests/test_certificates") and
// read again by later test processes until its certificates come within days of their expiry.
class TestCertificates {
public:
    struct Identity {
        QSslCertificate caCertificate;
        QSslCertificate certificate;
        QSslKey privateKey;
    };

    // The trusted chain (its CA is what trustTestCa() installs).
    static const Identity &trusted();
    // A chain from a CA that is never installed: a client that checks certificates rejects it.
    static const Identity &untrusted();

    // A certificate of the trusted CA for the made-up host name apiHostName() only (no address):
    // a client reaching it by address must check it against that name to accept it.
    static const Identity &trustedApiName();
    static QString apiHostName();

    // Adds the trusted test CA to the process-wide default TLS configuration, so every client made
    // afterwards accepts the fake servers' certificate while still checking it.
    static void trustTestCa();

    // Keeps the made certificates under `folder` instead of the build tree, for a program that must
    // leave the build tree as it found it (a benchmark). Takes effect when called before the first use.
    static void keepIn(const QString &folder);

    // Text of the last failure to make the certificates (empty when they were made).
    static QString lastError();
};

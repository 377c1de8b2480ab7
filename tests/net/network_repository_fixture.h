#pragma once

// The shared ground of the repository tests: the fixture with a fake merchant server, a login
// record and a cashier id, the argument reader of a golden case, and the registry of the golden
// operation tables (one per group of operations, each in its own test file).

#include "net_test_fixture.h"

#include "fake_device_identity_environment.h"
#include "golden_file.h"
#include "log_capture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"
#include "test_rsa_key_pair.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/repository/credit_api.h"
#include "net/repository_hooks.h"
#include "net/request_identity.h"
#include "pub/entity/request/request_first_pay.h"
#include "utils/device_info_util.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>
#include <ostream>
#include <vector>

namespace repotest {

using json = nlohmann::ordered_json;

inline const TestRsaKeyPair &keyPair() { return TestRsaKeyPair::shared(); }

class FixedIdentity : public RequestIdentity {
public:
    QString version() const override { return QStringLiteral("1.2.3"); }
    QString buildNumber() const override { return QStringLiteral("45"); }
};

// Records the path of every request exactly as the pipeline was given it (before it is joined to
// the base URL, where "//" and a leading "/" no longer show).
class PathRecorder : public NetInterceptor {
public:
    explicit PathRecorder(QStringList *paths) : _paths(paths) {}
    void onRequest(NetRequest &request) override { *_paths << request.path; }

private:
    QStringList *_paths;
};

// Arguments of one case, read from its JSON map.
class Args {
public:
    explicit Args(json value) : _v(std::move(value)) {}

    bool has(const char *key) const { return _v.is_object() && _v.contains(key); }
    ServerArea::Text t(const char *key) const
    {
        if (!has(key) || _v[key].is_null())
            return std::nullopt;
        return QString::fromStdString(_v[key].get<std::string>());
    }
    QString q(const char *key) const { return t(key).value_or(QString()); }
    qint64 n(const char *key) const { return has(key) ? _v[key].get<qint64>() : 0; }
    std::optional<qint64> on(const char *key) const
    {
        if (!has(key) || _v[key].is_null())
            return std::nullopt;
        return _v[key].get<qint64>();
    }
    double d(const char *key) const { return _v[key].get<double>(); }
    bool b(const char *key, bool fallback = false) const { return has(key) ? _v[key].get<bool>() : fallback; }
    std::optional<bool> ob(const char *key) const
    {
        if (!has(key) || _v[key].is_null())
            return std::nullopt;
        return _v[key].get<bool>();
    }
    std::optional<QStringList> list(const char *key) const
    {
        if (!has(key) || _v[key].is_null())
            return std::nullopt;
        QStringList out;
        for (const auto &item : _v[key])
            out << QString::fromStdString(item.get<std::string>());
        return out;
    }
    QStringList l(const char *key) const { return list(key).value_or(QStringList()); }
    std::optional<json> j(const char *key) const
    {
        if (!has(key) || _v[key].is_null())
            return std::nullopt;
        return _v[key];
    }
    std::optional<std::vector<json>> maps(const char *key) const
    {
        if (!has(key) || _v[key].is_null())
            return std::nullopt;
        return std::vector<json>(_v[key].begin(), _v[key].end());
    }
    // A JSON value given as a map in the case, sent by the operation as its text.
    QString text(const char *key) const { return QString::fromStdString(_v[key].dump()); }

    QString filePath; // the temporary file of an upload case
    QString downloadPath;

private:
    json _v;
};

// What each kind of result reads as in the golden file.
template <class T>
QString describe(const NetResult<T> &result)
{
    if (!result)
        return QStringLiteral("error ") + result.error().retCode;
    return result->has_value() ? QStringLiteral("value") : QStringLiteral("value none");
}
template <class T>
QString describe(const std::optional<T> &record)
{
    return record ? QStringLiteral("record") : QStringLiteral("null");
}
inline QString describe(const std::optional<NetReply> &reply)
{
    return reply ? QStringLiteral("reply ") + QString::number(reply->statusCode) : QStringLiteral("null");
}
inline QString describe(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString describe(const CreditRepaymentAnswer &answer) { return describe(answer.answered); }

using Call = std::function<QCoro::Task<QString>(Args &)>;

// One row of a golden table: the case name and the call on the area's instance (`area::instance()`).
#define AREA_OP(area, name, call)                                                                                      \
    {                                                                                                                  \
        #name, [](Args &a) -> QCoro::Task<QString> {                                                                   \
            (void)a;                                                                                                   \
            co_return describe(co_await area::instance().call);                                                        \
        }                                                                                                              \
    }

// An operation table of the golden test: its operations by name, and the stem of its two files
// under tests/data: "<stem>_cases.json" (the calls) and "<stem>_operations.txt" (what they sent and
// got). Each table's test file adds itself at start-up; the golden test runs them all.
using OperationTable = std::map<std::string, Call>;

class NetworkRepositoryTest;

struct CaseTable {
    const char *stem;
    const OperationTable &(*operations)();
    // Sets what this table's case flags ask for before the case runs (a fixed clock, no shop
    // detail...); restore puts it back after. Either may be null.
    void (*prepare)(const json &testCase, NetworkRepositoryTest &fixture) = nullptr;
    void (*restore)(NetworkRepositoryTest &fixture) = nullptr;
};

// How gtest names a table in its output.
inline void PrintTo(const CaseTable &table, std::ostream *out) { *out << table.stem; }

inline std::vector<CaseTable> &caseTables()
{
    static std::vector<CaseTable> tables;
    return tables;
}

inline bool addCaseTable(CaseTable table)
{
    caseTables().push_back(table);
    return true;
}

inline const QString kDeviceId = QStringLiteral("Windows_S1_00112233445566778899aabbccddeeff");

inline LoginResponseEntity loggedIn(std::optional<QString> orgNo = std::nullopt)
{
    LoginResponseEntity record;
    record.orgNo = std::move(orgNo);
    record.merchId = QStringLiteral("M1");
    record.shopId = QStringLiteral("S1");
    record.userId = QStringLiteral("U1");
    return record;
}

class NetworkRepositoryTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("C1")));
        DeviceInfoUtil::instance().deviceId = kDeviceId;
        RequestIdentity::install(&identity);
        answerAsFixture();
        api().client().addInterceptor(std::make_unique<PathRecorder>(&paths));
        api().icClient().addInterceptor(std::make_unique<PathRecorder>(&paths));
    }
    void TearDown() override
    {
        RepositoryHooks::reset();
        RequestIdentity::install(nullptr);
        TokenManager::instance().setLogin(QString(), QString());
        PipelineTest::TearDown();
    }

    // The fixture's login record and language (a test that installs the program's wiring puts them
    // back after it).
    void answerAsFixture()
    {
        RepositoryHooks::instance().loginResponse = [this]() -> std::optional<LoginResponseEntity> {
            if (!hasLogin)
                return std::nullopt;
            return loggedIn(orgNo);
        };
        RepositoryHooks::instance().language = [] { return QStringLiteral("zh_CN"); };
    }

    void keyReply(const QString &randomNum = QStringLiteral("R42"))
    {
        server.setReply(QStringLiteral("shop/userLogin/v1/genKeyAndRandom"),
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                            json{{"publicKey", keyPair().publicKeyBase64().toStdString()},
                                                 {"randomId", "id-1"},
                                                 {"randomNum", randomNum.toStdString()}}));
    }

    TempHome home;
    FakeDeviceIdentityEnvironment identityEnvironment;
    FixedIdentity identity;
    RecordingToastPresenter ownToasts;
    QStringList paths;
    bool hasLogin = true;
    std::optional<QString> orgNo; // the login record's org number
};

// A body with its encrypted credentials shown as what they decrypt to, and a multipart
// boundary shown as a fixed word.
inline QString readableBody(const CapturedRequest &request)
{
    QString text = request.bodyText();
    const QByteArray type = request.header("Content-Type");
    if (type.startsWith("multipart/form-data; boundary=")) {
        const QString boundary = QString::fromLatin1(type.mid(int(qstrlen("multipart/form-data; boundary="))));
        return text.replace(boundary, QStringLiteral("BOUNDARY")).replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
    }
    std::vector<const char *> encryptedKeys;
    if (request.path.endsWith(QLatin1String("/login")) || request.path.endsWith(QLatin1String("/loginAuth")))
        encryptedKeys = {"loginPwd", "encryptedCode"};
    else if (request.path.endsWith(QLatin1String("/addCreditUser"))
             || request.path.endsWith(QLatin1String("/modifyCreditUser")))
        encryptedKeys = {"password"}; // a credit customer's password
    else if (request.path.contains(QLatin1String("vip/memberMgt/")))
        encryptedKeys = {"payPwd"}; // a member's pay password
    if (encryptedKeys.empty())
        return text;
    json body = json::parse(text.toStdString());
    for (const char *key : encryptedKeys) {
        if (!body.contains(key) || !body[key].is_string())
            continue;
        const QString value = QString::fromStdString(body[key].get<std::string>());
        const QString plain = keyPair().decrypt(value);
        if (plain != QLatin1String("<not decryptable>"))
            body[key] = ("rsa(" + plain + ")").toStdString();
    }
    return QString::fromStdString(body.dump());
}

inline QString yesNo(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

} // namespace repotest

// A bounded random-input driver for the readers of outside input (fuzz_targets.h). It first runs
// every file of the target's corpus folder (its seeds and the inputs that once crashed it, kept as
// regression cases), then as many mutations of them as --runs and --seconds allow, with a fixed
// seed so that a run can be repeated. An input that crashes the process is written to
// --crash-dir before the process dies; put it into the corpus folder once the fault is mended.
//
//   cashier_fuzz <target> [--corpus DIR] [--runs N] [--seconds S] [--seed N] [--crash-dir DIR]
//   cashier_fuzz <target> FILE...        runs the given inputs only
#include "fuzz_session.h"
#include "fuzz_targets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t maxInputSize = 1 << 20;

// The input being run and where a crash writes it; read by the signal handler.
const std::string *g_current = nullptr;
char g_crashPath[4096] = {};

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

void onCrash(int sig)
{
    // Only async-signal-safe calls from here on.
    if (g_current && g_crashPath[0]) {
        const int fd = ::open(g_crashPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeAll(fd, g_current->data(), g_current->size());
            ::close(fd);
        }
        const char message[] = "\ncashier_fuzz: the input that crashed is in ";
        writeAll(2, message, sizeof message - 1);
        writeAll(2, g_crashPath, std::strlen(g_crashPath));
        writeAll(2, "\n", 1);
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installCrashHandler()
{
    // A stack overflow is the fault this driver hunts most: the handler needs a stack of its own.
    static std::vector<char> altStack(size_t(256) * 1024);
    stack_t ss{};
    ss.ss_sp = altStack.data();
    ss.ss_size = altStack.size();
    ::sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = onCrash;
    sa.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
        ::sigaction(sig, &sa, nullptr);
}

class Mutator {
public:
    Mutator(uint64_t seed, std::vector<std::string_view> dictionary)
        : _random(seed), _dictionary(std::move(dictionary))
    {
        for (std::string_view word : {"{", "}", "[", "]", "\"", ":", ",", "null", "true", "false", "0", "-1",
                                      "3.0", "1e309", "-0.0", "9223372036854775808", "\"\"", "\"\\u0000\"",
                                      "\"\\ud800\"", "\\\"", "{}", "[]", "\xff", "\xe4\xb8\xad", " "})
            _dictionary.push_back(word);
    }

    std::string mutate(const std::vector<std::string> &corpus)
    {
        std::string s = corpus.empty() ? std::string() : corpus[pick(corpus.size())];
        const int steps = 1 + int(pick(4));
        for (int i = 0; i < steps; ++i)
            step(s, corpus);
        if (s.size() > maxInputSize)
            s.resize(maxInputSize);
        return s;
    }

private:
    size_t pick(size_t n) { return n == 0 ? 0 : size_t(_random() % n); }

    void step(std::string &s, const std::vector<std::string> &corpus)
    {
        const size_t at = pick(s.size() + 1);
        switch (pick(9)) {
        case 0: // flip a bit
            if (!s.empty())
                s[pick(s.size())] ^= char(1u << pick(8));
            break;
        case 1: // a random byte
            if (!s.empty())
                s[pick(s.size())] = char(pick(256));
            break;
        case 2:
        case 3: // a word of the dictionary
            s.insert(at, _dictionary[pick(_dictionary.size())]);
            break;
        case 4: { // cut a piece out
            const size_t len = pick(std::min<size_t>(s.size() - std::min(at, s.size()), 64) + 1);
            s.erase(std::min(at, s.size()), len);
            break;
        }
        case 5: { // repeat a piece
            if (s.empty())
                break;
            const size_t from = pick(s.size());
            const size_t len = 1 + pick(std::min<size_t>(s.size() - from, 256));
            const std::string piece = s.substr(from, len);
            const size_t times = 1 + pick(8);
            for (size_t t = 0; t < times; ++t)
                s.insert(at, piece);
            break;
        }
        case 6: { // splice in a piece of another input
            if (corpus.empty())
                break;
            const std::string &other = corpus[pick(corpus.size())];
            if (other.empty())
                break;
            const size_t from = pick(other.size());
            s.insert(at, other.substr(from, 1 + pick(other.size() - from)));
            break;
        }
        case 7: // cut the rest off
            s.resize(at);
            break;
        default: { // deep nesting, now and then very deep
            const size_t depth = pick(8) == 0 ? 1000 + pick(200000) : 1 + pick(100);
            const char open = pick(2) ? '[' : '{';
            std::string run;
            run.reserve(depth * 5);
            for (size_t i = 0; i < depth; ++i)
                run += open == '[' ? "[" : "{\"a\":";
            s.insert(at, run);
            if (pick(2))
                s.insert(at + run.size(), std::string(depth, open == '[' ? ']' : '}'));
            break;
        }
        }
    }

    std::mt19937_64 _random;
    std::vector<std::string_view> _dictionary;
};

std::string readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

int usage()
{
    std::fprintf(stderr, "usage: cashier_fuzz <target> [--corpus DIR] [--runs N] [--seconds S] [--seed N] "
                         "[--crash-dir DIR] [FILE...]\ntargets:");
    for (const auto &t : FuzzTargets::all())
        std::fprintf(stderr, " %s", t.name);
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage();
    const FuzzTargets::Target *target = FuzzTargets::find(argv[1]);
    if (!target)
        return usage();

    QString corpusDir;
    QString crashDir = QDir::currentPath();
    long runs = 2000;
    double seconds = 5;
    uint64_t seed = 1;
    std::vector<QString> files;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--corpus" && hasValue)
            corpusDir = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--runs" && hasValue)
            runs = std::atol(argv[++i]);
        else if (arg == "--seconds" && hasValue)
            seconds = std::atof(argv[++i]);
        else if (arg == "--seed" && hasValue)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--crash-dir" && hasValue)
            crashDir = QString::fromLocal8Bit(argv[++i]);
        else if (arg.starts_with("--"))
            return usage();
        else
            files.push_back(QString::fromLocal8Bit(argv[i]));
    }

    FuzzSession session(argc, argv);
    installCrashHandler();

    long count = 0;
    const auto run = [&](const std::string &input) {
        g_current = &input;
        const QByteArray path = QFile::encodeName(
            QDir(crashDir).filePath(QStringLiteral("crash-%1-%2-%3").arg(QLatin1String(target->name)).arg(seed).arg(count)));
        std::snprintf(g_crashPath, sizeof g_crashPath, "%s", path.constData());
        session.run(*target, input);
        g_current = nullptr;
        ++count;
    };

    if (!files.empty()) {
        for (const QString &file : files)
            run(readFile(file));
        std::printf("%s: %ld inputs, no crash\n", target->name, count);
        return 0;
    }

    std::vector<std::string> corpus;
    if (!corpusDir.isEmpty()) {
        QDir dir(corpusDir);
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            corpus.push_back(readFile(dir.filePath(name)));
    }
    for (const std::string &input : corpus)
        run(input);
    const long regression = count;

    Mutator mutator(seed, target->dictionary);
    QElapsedTimer elapsed;
    elapsed.start();
    long mutated = 0;
    while (mutated < runs && elapsed.elapsed() < qint64(seconds * 1000)) {
        run(mutator.mutate(corpus));
        ++mutated;
    }
    std::printf("%s: %ld corpus inputs and %ld mutated inputs (seed %llu), no crash\n", target->name, regression,
                mutated, static_cast<unsigned long long>(seed));
    return 0;
}

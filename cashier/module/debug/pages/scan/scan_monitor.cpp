/*
 * Collects key presses into one text and reports it after a quiet period. A press goes from
 * keyPressEvent() through characterOf() into the shared buffer and restarts the monitor's timer;
 * when that runs out, finishScan() takes the text and emits it. Keys are first reduced to a HID
 * usage, from the native scan code or else from the Qt key, and the usage then gives the US layout
 * character, whatever layout the system has set. The buffer belongs to the program but the timer
 * to one monitor, so the monitor whose timer ends first reports all the text.
 */
#include "module/debug/pages/scan/scan_monitor.h"

#include "utils/app_clock.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>

namespace {
// One buffer for the whole program: a scan typed across two monitors is still one text.
QString &stringBuffer()
{
    // A static local is built on first use, so it does not depend on the start-up order of other
    // globals.
    static QString buffer;
    return buffer;
}

// X11 and Wayland hand the evdev code plus 8 as the native scan code.
constexpr quint32 evdevOffset = 8;

// One key: the character it gives alone and the one it gives with Shift.
struct UsageChars {
    quint32 usage;
    char plain;
    char shifted;
};

// The keys of the US layout by HID usage (keyboard page 0x07).
constexpr UsageChars usageTable[] = {
    {0x1E, '1', '!'}, {0x1F, '2', '@'}, {0x20, '3', '#'}, {0x21, '4', '$'}, {0x22, '5', '%'},
    {0x23, '6', '^'}, {0x24, '7', '&'}, {0x25, '8', '*'}, {0x26, '9', '('}, {0x27, '0', ')'},
    {0x2D, '-', '_'}, {0x2E, '=', '+'}, {0x2F, '[', '{'}, {0x30, ']', '}'}, {0x31, '\\', '|'},
    {0x33, ';', ':'}, {0x34, '\'', '"'}, {0x36, ',', '<'}, {0x37, '.', '>'}, {0x38, '/', '?'},
    {0x2C, ' ', ' '},
    // keypad: the same character with or without Shift
    {0x54, '/', '/'}, {0x55, '*', '*'}, {0x56, '-', '-'}, {0x57, '+', '+'}, {0x63, '.', '.'},
    {0x59, '1', '1'}, {0x5A, '2', '2'}, {0x5B, '3', '3'}, {0x5C, '4', '4'}, {0x5D, '5', '5'},
    {0x5E, '6', '6'}, {0x5F, '7', '7'}, {0x60, '8', '8'}, {0x61, '9', '9'}, {0x62, '0', '0'},
};

// Letters have consecutive usages from a to z, so they are computed from this range and left out
// of usageTable.
constexpr quint32 usageA = 0x04;
constexpr quint32 usageZ = 0x1D;

// evdev key code -> HID usage, for the keys the character table names and the ones scanners send.
const QHash<quint32, quint32> &evdevToUsage()
{
    // Built once, on the first lookup, and shared from then on.
    static const QHash<quint32, quint32> table = [] {
        QHash<quint32, quint32> t;
        // digit row: KEY_1 (2) ... KEY_0 (11)
        for (quint32 i = 0; i < 10; ++i)
            t.insert(2 + i, 0x1E + i);
        // Some of these keys, such as Enter (28), Tab (15), Backspace (14) and the two Shifts (42,
        // 54), get a usage that usageTable does not list. For them characterOf() falls back to the
        // event's own text.
        const std::pair<quint32, quint32> pairs[] = {
            {12, 0x2D}, {13, 0x2E}, {26, 0x2F}, {27, 0x30}, {43, 0x31}, {39, 0x33}, {40, 0x34},
            {41, 0x35}, {51, 0x36}, {52, 0x37}, {53, 0x38}, {57, 0x2C}, {28, 0x28}, {15, 0x2B},
            {14, 0x2A}, {42, 0xE1}, {54, 0xE5},
            // keypad
            {98, 0x54}, {55, 0x55}, {74, 0x56}, {78, 0x57}, {83, 0x63}, {96, 0x58},
            {79, 0x59}, {80, 0x5A}, {81, 0x5B}, {75, 0x5C}, {76, 0x5D}, {77, 0x5E}, {71, 0x5F},
            {72, 0x60}, {73, 0x61}, {82, 0x62},
        };
        for (const auto &[evdev, usage] : pairs)
            t.insert(evdev, usage);
        // letters by their place on the keyboard
        const char *rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
        // The evdev codes of q, a and z. Evdev counts letters along each keyboard row while HID
        // counts them by alphabet: s is 30 + 1 = 31 in evdev and 0x04 + 18 = 0x16 in HID.
        const quint32 firsts[] = {16, 30, 44};
        for (int r = 0; r < 3; ++r)
            for (quint32 i = 0; rows[r][i]; ++i)
                t.insert(firsts[r] + i, usageA + quint32(rows[r][i] - 'a'));
        return t;
    }();
    return table;
}
} // namespace

ScanMonitor::ScanMonitor(QQuickItem *parent) : QQuickItem(parent)
{
    // As a focus scope with focus set, the monitor gets the keys its inner items leave unaccepted,
    // and also those pressed when no inner item has focus.
    setFlag(ItemIsFocusScope);
    setActiveFocusOnTab(true);
    setFocus(true);
}

ScanMonitor::~ScanMonitor()
{
    // A scan still being typed ends without a page to show it: the buffer is emptied when its
    // quiet time is over, as it would have been with the page open.
    if (_timer && _timer->isActive()) {
        // Clamped because a timer can report a negative remaining time.
        const int remaining = std::max(0, _timer->remainingTime());
        // The callback captures nothing and has the application as its context, so it does not
        // touch the destroyed monitor.
        AppClock::singleShot(remaining, QCoreApplication::instance(), [] { stringBuffer().clear(); });
    }
}

std::optional<QString> ScanMonitor::usageCharacter(quint32 usage, bool shift)
{
    if (usage >= usageA && usage <= usageZ) {
        // Usage 0x05 is one past a and gives "b", or "B" with Shift.
        const QChar c(char16_t(u'a' + (usage - usageA)));
        return QString(shift ? c.toUpper() : c);
    }
    for (const UsageChars &row : usageTable)
        if (row.usage == usage)
            return QString(QChar::fromLatin1(shift ? row.shifted : row.plain));
    return std::nullopt;
}

std::optional<quint32> ScanMonitor::usageOfEvdev(quint32 evdevCode)
{
    const auto it = evdevToUsage().constFind(evdevCode);
    if (it == evdevToUsage().constEnd())
        return std::nullopt;
    return *it;
}

std::optional<quint32> ScanMonitor::usageOfQtKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad is tested first because Qt uses the same key values for both digit groups: Key_1
    // is 0x59 with the keypad flag and 0x1E without it.
    if (modifiers & Qt::KeypadModifier) {
        // HID puts the keypad zero after nine (0x62 after 0x61), while Qt puts Key_0 before Key_1,
        // so zero needs its own case.
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return key == Qt::Key_0 ? 0x62u : 0x59u + quint32(key - Qt::Key_1);
        switch (key) {
        case Qt::Key_Slash: return 0x54u;
        case Qt::Key_Asterisk: return 0x55u;
        case Qt::Key_Minus: return 0x56u;
        case Qt::Key_Plus: return 0x57u;
        case Qt::Key_Period: return 0x63u;
        case Qt::Key_Enter: return 0x58u;
        default: return std::nullopt;
        }
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return usageA + quint32(key - Qt::Key_A);
    // Zero is missing here for the same reason as on the keypad; the table below maps Key_0 to
    // 0x27.
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return 0x1Eu + quint32(key - Qt::Key_1);
    // Both characters of a key name the key (a shifted key may come as its shifted symbol).
    static const QHash<int, quint32> keys = {
        {Qt::Key_0, 0x27},           {Qt::Key_Exclam, 0x1E},      {Qt::Key_At, 0x1F},
        {Qt::Key_NumberSign, 0x20},  {Qt::Key_Dollar, 0x21},      {Qt::Key_Percent, 0x22},
        {Qt::Key_AsciiCircum, 0x23}, {Qt::Key_Ampersand, 0x24},   {Qt::Key_Asterisk, 0x25},
        {Qt::Key_ParenLeft, 0x26},   {Qt::Key_ParenRight, 0x27},  {Qt::Key_Minus, 0x2D},
        {Qt::Key_Underscore, 0x2D},  {Qt::Key_Equal, 0x2E},       {Qt::Key_Plus, 0x2E},
        {Qt::Key_BracketLeft, 0x2F}, {Qt::Key_BraceLeft, 0x2F},   {Qt::Key_BracketRight, 0x30},
        {Qt::Key_BraceRight, 0x30},  {Qt::Key_Backslash, 0x31},   {Qt::Key_Bar, 0x31},
        {Qt::Key_Semicolon, 0x33},   {Qt::Key_Colon, 0x33},       {Qt::Key_Apostrophe, 0x34},
        {Qt::Key_QuoteDbl, 0x34},    {Qt::Key_Comma, 0x36},       {Qt::Key_Less, 0x36},
        {Qt::Key_Period, 0x37},      {Qt::Key_Greater, 0x37},     {Qt::Key_Slash, 0x38},
        {Qt::Key_Question, 0x38},    {Qt::Key_Space, 0x2C},       {Qt::Key_QuoteLeft, 0x35},
        {Qt::Key_AsciiTilde, 0x35},  {Qt::Key_Return, 0x28},      {Qt::Key_Enter, 0x28},
        {Qt::Key_Shift, 0xE1},
    };
    const auto it = keys.constFind(key);
    if (it == keys.constEnd())
        return std::nullopt;
    return *it;
}

QString ScanMonitor::characterOf(const QKeyEvent &event)
{
    const quint32 native = event.nativeScanCode();
    // A native code of 8 or less, including the 0 of an event without one, cannot be a shifted
    // evdev code, so the Qt key decides. Example: native 38 is evdev 30, usage 0x04, "a". A larger
    // code that evdevToUsage() does not know is not retried by Qt key; it goes to the event's
    // text.
    const std::optional<quint32> usage = native > evdevOffset ? usageOfEvdev(native - evdevOffset)
                                                              : usageOfQtKey(event.key(), event.modifiers());
    if (usage) {
        const bool shift = event.modifiers() & Qt::ShiftModifier;
        if (const std::optional<QString> c = usageCharacter(*usage, shift))
            return *c;
    }
    return event.text();
}

QString ScanMonitor::pendingText() { return stringBuffer(); }

void ScanMonitor::keyPressEvent(QKeyEvent *event)
{
    // A held key counts once, and its repeats do not prolong the quiet period.
    if (!event->isAutoRepeat())
        _analysisKeyEvent(*event);
    // Key events arrive accepted, so without this the key would stop here instead of moving on to
    // the parent items.
    event->ignore();
}

void ScanMonitor::keyReleaseEvent(QKeyEvent *event) { event->ignore(); }

void ScanMonitor::_analysisKeyEvent(const QKeyEvent &event)
{
    const QString c = characterOf(event);
    if (!c.isEmpty())
        stringBuffer().append(c);
    // Runs even when the key added no text, so a lone Shift press also restarts the quiet period.
    _buildTimber();
}

void ScanMonitor::_buildTimber()
{
    // Created at the first key press and owned by the monitor through its parent; the destructor
    // therefore checks for null.
    if (!_timer) {
        _timer = new AppTimer(this);
        _timer->setSingleShot(true);
        _timer->setInterval(quietMs);
        connect(_timer, &AppTimer::timeout, this, &ScanMonitor::finishScan);
    }
    _timer->stop();
    _timer->start();
}

void ScanMonitor::finishScan()
{
    // The buffer is emptied before the signal goes out, so a slot that calls pendingText() or
    // causes new keys starts from an empty text. Nothing is emitted when only keys without text
    // came or another monitor has already taken the text.
    const QString text = std::exchange(stringBuffer(), QString());
    if (!text.isEmpty())
        Q_EMIT scanned(text);
}

#include "moc_scan_monitor.cpp"

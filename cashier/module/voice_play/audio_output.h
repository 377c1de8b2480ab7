#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// What the voice players speak through: it loads a list of clip assets ("assets/sound/zh/x.mp3")
// as one gapless source, plays it once and reports its state as a stream. The program's output
// decodes the clips with Qt Multimedia; a test puts a recording one in its place with
// setFactory().
class AudioOutput : public QObject {
    Q_OBJECT
public:
    enum class State { idle, loading, ready, playing, completed };

    explicit AudioOutput(QObject *parent = nullptr) : QObject(parent) {}

    // Replaces the source: loading, then ready (or an error on the stream). An answer is a
    // failure that stopped it at once.
    virtual std::optional<QString> setSource(const QStringList &assetPaths) = 0;
    // Starts the loaded source (while loading: as soon as it is ready); playing, then completed.
    // An answer is a failure to start.
    virtual std::optional<QString> play() = 0;
    virtual void setVolume(double volume) = 0;
    // Whether a clip decoded once is kept for the next source (the clip-by-clip player loads every
    // clip anew). Kept by default.
    virtual void setKeepDecoded(bool keep) { (void)keep; }

    State state() const { return _state; }
    bool playing() const { return _state == State::playing; }

    // The output every player makes from now on; an empty function puts back the program's own.
    using Factory = std::function<std::unique_ptr<AudioOutput>()>;
    static void setFactory(Factory factory);
    static std::unique_ptr<AudioOutput> make();
    // The asset path of a sound name.
    static QString assetPath(const QString &soundName);

Q_SIGNALS:
    void stateChanged(AudioOutput::State state);
    void errorOccurred(const QString &error);

protected:
    void setState(State state)
    {
        if (_state == state)
            return;
        _state = state;
        Q_EMIT stateChanged(state);
    }

private:
    State _state = State::idle;
};

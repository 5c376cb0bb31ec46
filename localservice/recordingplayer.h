#pragma once

#include "localservice/recordingfile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Plays one recording into a room on the recorder commands a viewer sends ("recorder:..." peer
// texts): from the start, paused, fast, from a position. A jump sends every frame up to the new
// position at once, so the viewer's picture is whole wherever it lands.
class RecordingPlayer : public QObject
{
    Q_OBJECT

public:
    using SendFrame = std::function<void(const QByteArray& packet)>;
    using Answer = std::function<void(const QString& text)>;

    static constexpr int kFastFactor = 4;
    static constexpr int kStepSecs = 30;

    RecordingPlayer(QVector<RecordingFile::Record> records, SendFrame send, Answer answer, QObject* parent = nullptr);

    // Whole seconds from the first frame to the last, rounded up.
    qint64 DurationSecs() const;
    qint64 PositionMs() const;
    bool Running() const { return m_running; }
    bool Paused() const { return m_paused; }
    // One peer text addressed to the player; false for a text that is no recorder command.
    bool OnCommand(const QString& text);

private:
    void Play(bool fromStart);
    void SeekTo(qint64 ms);
    void Schedule();
    void SendDue();

    QVector<RecordingFile::Record> m_records;
    SendFrame m_send;
    Answer m_answer;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_next = 0;        // the first record not sent yet
    qint64 m_baseMs = 0;   // the position when the clock was last started
    bool m_running = false;
    bool m_paused = false;
    int m_speed = 1;
};

#pragma once

#include "tests/support/loopbackports.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QtTest>

// One engine host process: commands go to its stdin, its event lines ("EV …") and command results
// ("RESULT …") are collected as they arrive.
class HostProcess
{
public:
    static constexpr int kTimeoutMs = 30000;

    HostProcess()
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setReadChannel(QProcess::StandardOutput);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { std::fputs(m_process.readAllStandardError().constData(), stderr); });
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] { ReadLines(); });
    }
    ~HostProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kTimeoutMs);
        }
    }

    bool Start(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        return m_process.waitForStarted(kTimeoutMs) && WaitForLine(QStringLiteral("READY"));
    }
    // Has the host listen on a free loopback port and returns the port, 0 when none could be had.
    quint16 ListenOnFreePort()
    {
        return KxTest::listenOnFreePort([this](quint16 port) {
            return Run(QStringLiteral("port %1").arg(port)) >= 0 && Run(QStringLiteral("listen")) >= 0;
        });
    }
    // Sends one command and waits for its result line; returns the status it printed.
    qint64 Run(const QString& command)
    {
        const int seen = m_results.size();
        m_process.write(command.toUtf8() + '\n');
        QElapsedTimer clock;
        clock.start();
        while (m_results.size() == seen && clock.elapsed() < kTimeoutMs)
            QTest::qWait(10);
        return m_results.size() > seen ? m_results.at(seen).section(QLatin1Char(' '), 2).toLongLong() : -1;
    }
    // Waits until an event line equal to `event` has arrived `count` times.
    bool WaitForEvent(const QString& event, int count = 1)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_events.count(event) < count && clock.elapsed() < kTimeoutMs)
            QTest::qWait(10);
        return m_events.count(event) >= count;
    }
    bool WaitForLine(const QString& line)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_lines.contains(line) && clock.elapsed() < kTimeoutMs)
            QTest::qWait(10);
        return m_lines.contains(line);
    }
    int Finish()
    {
        m_process.closeWriteChannel();
        // waitForFinished answers false for a process that has already ended.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kTimeoutMs))
            return -1;
        ReadLines();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    // Events since the last call.
    QStringList TakeEvents()
    {
        QStringList taken = m_events.mid(m_taken);
        m_taken = m_events.size();
        return taken;
    }
    const QStringList& Events() const { return m_events; }
    qint64 ProcessId() const { return m_process.processId(); }

private:
    void ReadLines()
    {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            m_lines.append(line);
            if (line.startsWith(QLatin1String("EV ")))
                m_events.append(line.mid(3));
            else if (line.startsWith(QLatin1String("RESULT ")))
                m_results.append(line);
        }
    }

    QProcess m_process;
    QStringList m_lines;
    QStringList m_events;
    QStringList m_results;
    int m_taken = 0;
};

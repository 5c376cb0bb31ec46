// The grading folder's files: reading, writing, deleting and listing for the page.
#include "web/tutoramaapi.h"

#include "core/services/logwindow.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTimer>

namespace KX {

namespace {

// File systems that keep no creation time give the last change in its place.
double createdMs(const QFileInfo& entry)
{
    const QDateTime born = entry.birthTime();
    return double((born.isValid() ? born : entry.lastModified()).toMSecsSinceEpoch());
}

} // namespace

QString TutoramaApi::getItem(const QString& fileName)
{
    QString content;
    const QString path = resolve(fileName);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        content = QString::fromUtf8(file.readAll());
    return answer({{QStringLiteral("action"), QStringLiteral("onGbItem")},
                   {QStringLiteral("content"), content},
                   {QStringLiteral("filename"), fileName}});
}

void TutoramaApi::updateItem(const QString& fileName, const QString& text)
{
    m_pendingUpdates.enqueue({fileName, text});
    QTimer::singleShot(0, this, &TutoramaApi::ExecuteUpdateItem);
}

void TutoramaApi::ExecuteUpdateItem()
{
    if (m_pendingUpdates.isEmpty())
        return;
    const auto [name, text] = m_pendingUpdates.dequeue();
    const QString path = resolve(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const QString reason = path.isEmpty() ? tr("not a file of the grading folder") : file.errorString();
        LogWindow::Log(QStringLiteral("Tutorama: Could not open %1 for writing: %2").arg(name, reason), kLogLevel);
        AnswerUpdateFailed(name, reason);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        LogWindow::Log(QStringLiteral("Tutorama: Could not write %1: %2").arg(name, file.errorString()), kLogLevel);
        AnswerUpdateFailed(name, file.errorString());
        return;
    }
    LogWindow::Log(QStringLiteral("Tutorama: Successfully updated file: %1").arg(name), kLogLevel);
}

// A save that did not happen is told: the page would otherwise take its edit as kept. A save that
// did is not answered, as the page expects.
void TutoramaApi::AnswerUpdateFailed(const QString& name, const QString& reason)
{
    emit SignalMethodResult(answer({{QStringLiteral("action"), QStringLiteral("onGbUpdatedItem")},
                                    {QStringLiteral("error"), reason},
                                    {QStringLiteral("filename"), name},
                                    {QStringLiteral("success"), QStringLiteral("false")}}));
}

void TutoramaApi::deleteFile(const QString& fileName)
{
    m_pendingDeletes.enqueue(fileName);
    QTimer::singleShot(0, this, &TutoramaApi::ExecuteDeleteFileToJson);
}

void TutoramaApi::ExecuteDeleteFileToJson()
{
    if (m_pendingDeletes.isEmpty())
        return;
    const QString name = m_pendingDeletes.dequeue();
    const QString path = resolve(name);
    // Only files: a folder of the same name is not the page's to remove.
    const bool removed = !path.isEmpty() && !QFileInfo(path).isDir() && QFile::remove(path);
    LogWindow::Log((removed ? QStringLiteral("Tutorama: Successfully deleted file: %1")
                            : QStringLiteral("Tutorama: Could not delete file: %1"))
                       .arg(name),
                   kLogLevel);
    emit SignalMethodResult(answer({{QStringLiteral("action"), QStringLiteral("onGbDeletedFile")},
                                    {QStringLiteral("filename"), name},
                                    {QStringLiteral("success"), removed ? QStringLiteral("true")
                                                                        : QStringLiteral("false")}}));
}

void TutoramaApi::listFiles()
{
    QTimer::singleShot(0, this, &TutoramaApi::ExecuteListFilesToJson);
}

void TutoramaApi::ExecuteListFilesToJson()
{
    QJsonArray files;
    const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                              QDir::Name | QDir::IgnoreCase);
    for (QFileInfo entry : entries) {
        entry.refresh();
        // A link that leads out of the folder is no file of the page's.
        if (!entry.isFile() || resolve(entry.fileName()).isEmpty())
            continue;
        files.append(QJsonObject{{QStringLiteral("created"), createdMs(entry)},
                                 {QStringLiteral("filename"), entry.fileName()},
                                 {QStringLiteral("lastmodified"), double(entry.lastModified().toMSecsSinceEpoch())},
                                 {QStringLiteral("size"), double(entry.size())}});
    }
    emit SignalMethodResult(answer({{QStringLiteral("action"), QStringLiteral("onGbListFiles")},
                                    {QStringLiteral("files"), files}}));
}

} // namespace KX

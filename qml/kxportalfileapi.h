#pragma once

#include <QObject>
#include <QString>

namespace KX {

// What the session options need of the partner portal's file API, which the web layer implements
// and the main window creates for them. Every answer for the page comes back through SignalResult
// as a JSON text; the session options hand it to the page as a value, never as script.
class KxPortalFileApi : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void downloadFiles(const QString& command) = 0;
    virtual void updateItem(const QString& fileName, const QString& text) = 0;
    virtual void openFile(const QString& fileName) = 0;
    virtual void openFileDialog(const QString& fileName) = 0;
    virtual void uploadFiles(const QString& url, const QString& command) = 0;
    virtual void listFiles() = 0;
    // Answered at once, as JSON text.
    virtual QString getItem(const QString& fileName) = 0;
    virtual void deleteFile(const QString& fileName) = 0;
    virtual void tryGoOnline() = 0;
    virtual void checkIfOnline(const QString& promiseId) = 0;
    virtual QString getAvailableDiskSpace() = 0;
    virtual void changeDirectory() = 0;
    // The signed-in account. The password goes nowhere but over https to the service's hosts.
    virtual void setAccount(const QString& userName, const QString& password, const QString& userAgent,
                            const QString& gradingFolder) = 0;

signals:
    void SignalResult(const QString& json);
};

} // namespace KX

#pragma once

#include "net/cprogressinfo.h"
#include "server/ixpstransport.h"

#include <QFile>

namespace KxTest {

// Stands in for the web server connection: records the command and reads the file an upload
// would send, then removes it as the finished upload does.
class RecordingTransport : public IXpsTransport
{
public:
    KX::HRESULT SendCommand(const QString& command, const QString& parameters, int requestId,
                            const QVariant& context) override
    {
        ++calls;
        this->command = command;
        this->parameters = parameters;
        this->requestId = requestId;
        info = context.value<CProgressInfo>();
        QFile file(info.localFile);
        filePermissions = file.permissions();
        if (file.open(QIODevice::ReadOnly))
            uploaded = QString::fromUtf8(file.readAll());
        file.remove();
        return answer;
    }

    KX::HRESULT answer = KX::S_OK;
    int calls = 0;
    QString command;
    QString parameters;
    int requestId = 0;
    CProgressInfo info;
    QString uploaded;
    QFile::Permissions filePermissions;
};

} // namespace KxTest

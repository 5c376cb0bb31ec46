#pragma once

#include "core/result.h"

#include <QString>
#include <QVariant>

// Carries one command of the server command API to the web server. `parameters` are already
// encoded ("&n=…&fn=…"); `context` travels with the request to its reply.
class IXpsTransport
{
public:
    virtual ~IXpsTransport() = default;
    // A negative status: nothing was sent.
    virtual KX::HRESULT SendCommand(const QString& command, const QString& parameters, int requestId,
                                    const QVariant& context) = 0;
};

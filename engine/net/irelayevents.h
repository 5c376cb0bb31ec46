/*
 * Declares the events that deliver chat text and whiteboard data, each with the GUID of the call
 * it belongs to and a flag for private messages.
 */
#pragma once

#include "core/ibaseobject.h"

#include <QByteArray>
#include <QUuid>

namespace KX {

class IChatEvents : public IBaseObject
{
public:
    virtual HRESULT OnChat(const QUuid& call, const QString& text, bool isPrivate) = 0;

protected:
    ~IChatEvents() = default;
};

class IWhiteboardEvents : public IBaseObject
{
public:
    virtual HRESULT OnWhiteboardData(const QUuid& call, std::uint32_t channel, const QByteArray& data,
                                     bool isPrivate) = 0;

protected:
    ~IWhiteboardEvents() = default;
};

} // namespace KX

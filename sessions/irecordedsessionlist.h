#pragma once

#include "core/result.h"

#include <QObject>

struct CRecordedSession;

// An object that owns a list of recordings and acts on one of them: the recorder and the
// recordings docks. Each registers itself as the owner of its RecordedTableView. Owners are
// deleted through their own class; the destructor is virtual all the same, so deleting one
// through this interface is never a silent leak.
class IRecordedSessionList
{
public:
    virtual ~IRecordedSessionList() = default;

    // Changes a recording's name and description.
    virtual KX::HRESULT EditSession(const CRecordedSession& record) = 0;
    // Deletes a recording.
    virtual KX::HRESULT RemoveSession(const CRecordedSession& record) = 0;
};

Q_DECLARE_INTERFACE(IRecordedSessionList, "IRecordedSessionList")

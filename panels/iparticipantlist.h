#pragma once

#include "core/result.h"

class CParticipant;

// Turns a row of a participant table back into its record.
class IParticipantList
{
public:
    virtual ~IParticipantList() = default;

    virtual KX::HRESULT GetCount(int* count) = 0;
    // `*out` is null unless the row resolves.
    virtual KX::HRESULT GetParticipant(int row, CParticipant** out) = 0;
};

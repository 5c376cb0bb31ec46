#pragma once

#include <QString>

struct CVoiceParticipant;

// One line for the log about a caller on the voice bridge.
QString ParticipantToString(const CVoiceParticipant& participant);

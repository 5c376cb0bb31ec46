#pragma once

#include <QString>

#include <cstdint>

// Raw 16-bit sound samples read from a resource, shared by name. Every load of a name must be
// matched by one free; the samples stay valid until the last user frees them.
// Volume is a percentage; samples scaled beyond 16 bits are clamped.
const std::int16_t* loadSoundSamples(const QString& name, std::int64_t* count, int volume);
void freeSoundSamples(const QString& name);

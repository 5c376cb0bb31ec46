#pragma once

#include <functional>
#include <memory>

namespace Platform {

// Tells when an audio device comes or goes (the sound server's sink and source lists). The call
// comes on a thread of the watcher's own; it should only post a signal.
class AudioDeviceWatch
{
public:
    virtual ~AudioDeviceWatch() = default;
    // False when no sound server answers; then nothing is ever reported.
    virtual bool Start(std::function<void()> changed) = 0;

    static std::unique_ptr<AudioDeviceWatch> create();
};

} // namespace Platform

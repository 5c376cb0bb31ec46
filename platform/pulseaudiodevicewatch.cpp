#include "platform/audiodevicewatch.h"

#include <pulse/pulseaudio.h>

namespace Platform {
namespace {

// A PulseAudio subscription to sink and source changes on a threaded main loop.
class PulseAudioDeviceWatch : public AudioDeviceWatch
{
public:
    ~PulseAudioDeviceWatch() override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_free(m_loop);
    }

    bool Start(std::function<void()> changed) override
    {
        m_changed = std::move(changed);
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return false;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "Panoptix device watch");
        if (!m_context)
            return false;
        pa_context_set_state_callback(m_context, &PulseAudioDeviceWatch::OnState, this);
        pa_context_set_subscribe_callback(m_context, &PulseAudioDeviceWatch::OnEvent, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return false;
        pa_threaded_mainloop_lock(m_loop);
        const bool started = pa_threaded_mainloop_start(m_loop) >= 0;
        while (started) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state))
                break;
            pa_threaded_mainloop_wait(m_loop);
        }
        const bool ready = started && pa_context_get_state(m_context) == PA_CONTEXT_READY;
        if (ready) {
            const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE);
            if (pa_operation* op = pa_context_subscribe(m_context, mask, nullptr, nullptr))
                pa_operation_unref(op);
        }
        pa_threaded_mainloop_unlock(m_loop);
        return ready;
    }

private:
    static void OnState(pa_context*, void* self)
    {
        pa_threaded_mainloop_signal(static_cast<PulseAudioDeviceWatch*>(self)->m_loop, 0);
    }

    static void OnEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self)
    {
        const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        // A device that comes or goes, not a volume change.
        if (kind != PA_SUBSCRIPTION_EVENT_NEW && kind != PA_SUBSCRIPTION_EVENT_REMOVE)
            return;
        auto* watch = static_cast<PulseAudioDeviceWatch*>(self);
        if (watch->m_changed)
            watch->m_changed();
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    std::function<void()> m_changed;
};

} // namespace

std::unique_ptr<AudioDeviceWatch> AudioDeviceWatch::create()
{
    return std::make_unique<PulseAudioDeviceWatch>();
}

} // namespace Platform

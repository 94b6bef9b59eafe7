#include "DesktopBell.h"

#include <canberra.h>
#include <dlfcn.h>

namespace {
// libcanberra's sound context, with the library loaded by the bell's thread
// on the first ring: start-up maps none of it, and without the library
// every ring fails and falls back.
class SoundContext
{
public:
    SoundContext()
    {
        m_library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!m_library)
            return;
        m_create = reinterpret_cast<decltype(m_create)>(dlsym(m_library, "ca_context_create"));
        m_changeProps = reinterpret_cast<decltype(m_changeProps)>(
            dlsym(m_library, "ca_context_change_props"));
        m_play = reinterpret_cast<decltype(m_play)>(dlsym(m_library, "ca_context_play"));
        m_destroy = reinterpret_cast<decltype(m_destroy)>(dlsym(m_library, "ca_context_destroy"));
    }

    ~SoundContext()
    {
        if (m_context)
            m_destroy(m_context);
        if (m_library)
            dlclose(m_library);
    }

    SoundContext(const SoundContext &) = delete;
    SoundContext &operator=(const SoundContext &) = delete;

    bool playBell()
    {
        if (!m_create || !m_changeProps || !m_play || !m_destroy)
            return false;
        if (!m_context) {
            if (m_create(&m_context) != CA_SUCCESS) {
                m_context = nullptr;
                return false;
            }
            // The sound server and the user's settings know the program by these.
            m_changeProps(m_context, CA_PROP_APPLICATION_NAME, "Zelvano", CA_PROP_APPLICATION_ID,
                "org.zelvano.zelvano", nullptr);
        }
        // The context connects to the sound server on its first play, and
        // again on a later one when that failed.
        return m_play(m_context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr) == CA_SUCCESS;
    }

private:
    void *m_library = nullptr;
    decltype(&ca_context_create) m_create = nullptr;
    decltype(&ca_context_change_props) m_changeProps = nullptr;
    decltype(&ca_context_play) m_play = nullptr;
    decltype(&ca_context_destroy) m_destroy = nullptr;
    ca_context *m_context = nullptr;
};
} // namespace

DesktopBell::DesktopBell(std::function<void()> failed)
    : m_failed(std::move(failed))
{
}

DesktopBell::~DesktopBell()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_requested.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void DesktopBell::ring()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_pendingRings;
        if (!m_thread.joinable())
            m_thread = std::thread(&DesktopBell::playRequestedRings, this);
    }
    m_requested.notify_one();
}

void DesktopBell::playRequestedRings()
{
    SoundContext sound;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_requested.wait(lock, [this] { return m_stopping || m_pendingRings > 0; });
        if (m_stopping)
            break;
        --m_pendingRings;
        lock.unlock();
        if (!sound.playBell())
            m_failed();
        lock.lock();
    }
}

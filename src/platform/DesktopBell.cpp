#include "DesktopBell.h"

#include <canberra.h>

namespace {
ca_context *openContext()
{
    ca_context *context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS)
        return nullptr;
    // The sound server and the user's settings know the program by these.
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Zelvano", CA_PROP_APPLICATION_ID,
        "org.zelvano.zelvano", nullptr);
    return context;
}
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
    ca_context *context = nullptr;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_requested.wait(lock, [this] { return m_stopping || m_pendingRings > 0; });
        if (m_stopping)
            break;
        --m_pendingRings;
        lock.unlock();
        if (!playOnce(context))
            m_failed();
        lock.lock();
    }
    lock.unlock();
    if (context)
        ca_context_destroy(context);
}

bool DesktopBell::playOnce(ca_context *&context)
{
    if (!context)
        context = openContext();
    // The context connects to the sound server on its first play, and again
    // on a later one when that failed.
    return context
        && ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell-window-system", nullptr)
        == CA_SUCCESS;
}

/*
 * Plays the session manager for the program under test over XSMP. The constructor opens ICE
 * listening sockets and publishes their addresses. Qt socket notifiers call accept() for each new
 * connection and then IceProcessMessages for its traffic, and the library answers through the
 * static Callbacks. The callbacks reach the object through the file-level pointer current, so only
 * one SessionManager may exist at a time. A test drives a logout with saveYourself() and die(),
 * then reads what the client did through savedItself() and interactionRequests().
 */
#include "SessionManager.h"

#include <QSocketNotifier>
#include <cstdlib>

extern "C" {
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
}

namespace {
// Set by the constructor and cleared by the destructor; the callbacks have no other way to the
// object, since SmsInitialize is given no manager data.
SessionManager *current = nullptr;
}

struct SessionManager::Callbacks
{
    static Status registerClient(SmsConn connection, SmPointer, char *previousId)
    {
        // The previous id belongs to the callback to free; a fresh id is always generated, so a
        // returning client is never given back its old one.
        std::free(previousId);
        char *id = SmsGenerateClientID(connection);
        const Status status = SmsRegisterClientReply(connection, id);
        std::free(id);
        // The last client to register is the one that saveYourself() and die() address.
        current->m_client = connection;
        return status;
    }
    static void interactRequest(SmsConn connection, SmPointer, int)
    {
        ++current->m_interactionRequests;
        // Every request is granted at once, as by a user with nothing to say; the count lets a
        // test check whether the client asked.
        SmsInteract(connection);
    }
    static void interactDone(SmsConn, SmPointer, Bool) { }
    static void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) { }
    static void saveYourselfPhase2Request(SmsConn connection, SmPointer)
    {
        // Phase 2 is granted at once, so a client that asks for it is not kept waiting.
        SmsSaveYourselfPhase2(connection);
    }
    static void saveYourselfDone(SmsConn, SmPointer, Bool) { current->m_savedItself = true; }
    static void closeConnection(SmsConn connection, SmPointer, int count, char **reasons)
    {
        // The reasons belong to the callback and are freed though unused.
        SmFreeReasons(count, reasons);
        // Only the registered client's connection clears m_client; another client closing leaves
        // it in place.
        if (current->m_client == connection)
            current->m_client = nullptr;
        SmsCleanUp(connection);
    }
    static void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
    {
        // Each property and the array itself pass to the callback to free.
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    }
    static void deleteProperties(SmsConn, SmPointer, int count, char **names)
    {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    }
    static void getProperties(SmsConn connection, SmPointer)
    {
        // Answers with no properties, as none are kept.
        SmsReturnProperties(connection, 0, nullptr);
    }
    static Status newClient(
        SmsConn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
    {
        // Called for each client that opens XSMP; the mask below marks which of these callbacks
        // are set.
        callbacks->register_client.callback = registerClient;
        callbacks->interact_request.callback = interactRequest;
        callbacks->interact_done.callback = interactDone;
        callbacks->save_yourself_request.callback = saveYourselfRequest;
        callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
        callbacks->save_yourself_done.callback = saveYourselfDone;
        callbacks->close_connection.callback = closeConnection;
        callbacks->set_properties.callback = setProperties;
        callbacks->delete_properties.callback = deleteProperties;
        callbacks->get_properties.callback = getProperties;
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
            | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
            | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
            | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
        // Returning 1 accepts the client.
        return 1;
    }
    // Any client on this machine may connect: the test's own programs.
    static Bool anyHost(char *) { return True; }
};

SessionManager::SessionManager()
{
    current = this;
    // A client that goes away is no reason to end the test, which ICE's
    // default handler would do.
    IceSetIOErrorHandler([](IceConn) {});
    // Filled with the library's reason on failure; either failure returns early, leaving address()
    // empty and no notifiers.
    char error[256] = {};
    if (!SmsInitialize("zelvano-test", "1.0", Callbacks::newClient, nullptr, Callbacks::anyHost,
            sizeof error, error))
        return;
    if (!IceListenForConnections(&m_listenerCount, &m_listeners, sizeof error, error))
        return;
    for (int i = 0; i < m_listenerCount; ++i) {
        // Host-based authentication is accepted on every listener, so clients connect without ICE
        // authority entries.
        IceSetHostBasedAuthProc(m_listeners[i], Callbacks::anyHost);
        auto *notifier = new QSocketNotifier(
            IceGetListenConnectionNumber(m_listeners[i]), QSocketNotifier::Read);
        // Captured by value, so each notifier accepts on its own listener.
        _IceListenObj *listener = m_listeners[i];
        QObject::connect(
            notifier, &QSocketNotifier::activated, [this, listener] { accept(listener); });
        m_notifiers.append(notifier);
    }
    // Joins all listeners' network ids into the comma-separated list that SESSION_MANAGER holds;
    // the library allocates it, hence the free().
    char *ids = IceComposeNetworkIdList(m_listenerCount, m_listeners);
    m_address = QString::fromLocal8Bit(ids);
    std::free(ids);
}

SessionManager::~SessionManager()
{
    // Deletes the notifiers of the listeners and of every accepted connection.
    qDeleteAll(m_notifiers);
    if (m_listeners)
        IceFreeListenObjs(m_listenerCount, m_listeners);
    current = nullptr;
}

QString SessionManager::address() const
{
    return m_address;
}

bool SessionManager::hasClient() const
{
    return m_client != nullptr;
}

void SessionManager::saveYourself(bool allowInteraction)
{
    // Reset first, so the flag reports only this round's answer.
    m_savedItself = false;
    // SmSaveBoth with shutdown True and fast False is the request a logout makes; m_client must be
    // set, so tests wait for hasClient() first.
    SmsSaveYourself(m_client, SmSaveBoth, True,
        allowInteraction ? SmInteractStyleAny : SmInteractStyleNone, False);
}

bool SessionManager::savedItself() const
{
    return m_savedItself;
}

int SessionManager::interactionRequests() const
{
    return m_interactionRequests;
}

void SessionManager::die()
{
    SmsDie(m_client);
}

void SessionManager::accept(_IceListenObj *listener)
{
    IceAcceptStatus status;
    IceConn connection = IceAcceptConnection(listener, &status);
    if (!connection)
        return;
    // Each connection gets its own notifier; the ICE setup and then the XSMP messages that trigger
    // the callbacks arrive on this socket.
    auto *notifier = new QSocketNotifier(IceConnectionNumber(connection), QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, [this, connection, notifier] {
        switch (IceProcessMessages(connection, nullptr, nullptr)) {
        case IceProcessMessagesSuccess:
            break;
        // After an I/O error the connection is still open and is closed here; the notifier is only
        // disabled, since this slot runs inside it, and the destructor deletes it with the rest.
        case IceProcessMessagesIOError:
            IceCloseConnection(connection);
            notifier->setEnabled(false);
            break;
        // The library has already closed and freed the connection, so only the notifier is
        // stopped.
        case IceProcessMessagesConnectionClosed: // and freed
            notifier->setEnabled(false);
            break;
        }
    });
    m_notifiers.append(notifier);
}

#pragma once

#include <QList>
#include <QString>
#include <memory>

class QSocketNotifier;
struct _IceConn;
struct _IceListenObj;
struct _SmsConn;

// A minimal X session manager (XSMP over ICE), serving its clients through
// the Qt event loop: it registers them, asks them to save themselves as a
// logout does, and tells them to end. One object at a time.
class SessionManager
{
public:
    SessionManager();
    ~SessionManager();
    SessionManager(const SessionManager &) = delete;
    SessionManager &operator=(const SessionManager &) = delete;

    // What a client finds in SESSION_MANAGER; empty when listening failed.
    QString address() const;
    bool hasClient() const;
    // A logout: the client saves itself, then shuts down. With interaction,
    // the client may ask the user first.
    void saveYourself(bool allowInteraction);
    bool savedItself() const;
    int interactionRequests() const;
    void die();

    // For the XSMP callbacks.
    struct Callbacks;

private:
    void accept(_IceListenObj *listener);

    QString m_address;
    int m_listenerCount = 0;
    _IceListenObj **m_listeners = nullptr;
    QList<QSocketNotifier *> m_notifiers;
    _SmsConn *m_client = nullptr;
    bool m_savedItself = false;
    int m_interactionRequests = 0;
};

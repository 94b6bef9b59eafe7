#pragma once

#include <QtGlobal>

class QKeyEvent;

// Tells the repeats of a held key from new presses. Feed it every key
// release of the widget that asks.
class KeyRepeats
{
public:
    void released(const QKeyEvent &event);
    bool isRepeat(const QKeyEvent &press) const;

private:
    int m_key = 0;
    quint64 m_timestamp = 0;
};

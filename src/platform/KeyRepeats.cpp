#include "KeyRepeats.h"

#include <QKeyEvent>

void KeyRepeats::released(const QKeyEvent &event)
{
    m_key = event.key();
    m_timestamp = event.timestamp();
}

bool KeyRepeats::isRepeat(const QKeyEvent &press) const
{
    // On X11 a repeat comes as a release and a press at the same moment. Qt
    // marks it by looking for the press when the release arrives, which a
    // busy machine may not have read yet; the matching times still tell.
    // Events made by a program carry no time and are never repeats.
    return press.isAutoRepeat()
        || (press.timestamp() != 0 && press.key() == m_key && press.timestamp() == m_timestamp);
}

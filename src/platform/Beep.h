#pragma once

#include "DesktopBell.h"

// The system beep, behind a seam so tests can hear it.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// The desktop's bell sound through the sound server; Qt's beep (the X bell)
// when the sound server cannot play it.
class SystemBeeper : public Beeper
{
public:
    SystemBeeper();
    void Beep() override;

private:
    DesktopBell m_bell;
};

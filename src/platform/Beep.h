#pragma once

// The system beep, behind a seam so tests can hear it.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

class SystemBeeper : public Beeper
{
public:
    void Beep() override;
};

#pragma once
class QWidget;
class About
{
public:
    void Show(QWidget *) {}
};

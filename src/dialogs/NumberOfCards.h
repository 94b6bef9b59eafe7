#pragma once
#include <QDialog>
class NumberOfCards : public QDialog
{
public:
    explicit NumberOfCards(QWidget *parent = nullptr) : QDialog(parent) {}
    quint8 Value() const { return m_value; }
    void SetValue(quint8 NewValue) { m_value = NewValue; }
    bool OK() const { return false; }
private:
    quint8 m_value = 0;
};

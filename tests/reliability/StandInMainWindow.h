#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// What the document sees of the main window: the first open window, with
// its caption and its file dialog. The test answers the dialog.
class StandInMainWindow
{
public:
    StandInMainWindow();
    ~StandInMainWindow();

    // Every file dialog now picks path. Meanwhile runs after the pick and
    // before the dialog returns: the moment between the dialog and the
    // read or write.
    void answerFileDialogs(const QString &path, std::function<void()> meanwhile = {});

    QString caption() const;

private:
    QWidget m_window;
};

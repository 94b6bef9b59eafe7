#pragma once

#include "StandInMainWindow.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class Document;

// A named document with unsaved changes, the usual state before a save:
// opened from a statistics file, then one guess added, in a stand-in main
// window, with its own temporary folder.
class DocumentFixture
{
public:
    static const QByteArray OldBytes;

    DocumentFixture();
    ~DocumentFixture();

    // Opens the document afresh from this file, then adds one guess.
    void reopen(const QString &path);

    QString root() const;
    QString path(const QString &relative) const;
    Document &document() const;
    StandInMainWindow &window();

    // Every file dialog now picks path. Meanwhile runs after the pick and
    // before the dialog returns: the moment between the dialog and the read
    // or write.
    void answerFileDialogs(const QString &path, std::function<void()> meanwhile = {});

private:
    QTemporaryDir m_root;
    StandInMainWindow m_window;
    std::unique_ptr<Document> m_document;
};

void writeFile(const QString &path, const QByteArray &bytes);

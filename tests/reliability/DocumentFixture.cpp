/*
 * Builds a test document in a fresh temporary folder. The constructor writes OldBytes to
 * work/old.zelv and opens it through reopen, which replaces the Document and then calls Add(4, 1)
 * on it. Paths for tests are resolved inside the temporary folder. answerFileDialogs installs a
 * process-wide file dialog handler, which the destructor clears again.
 */
#include "DocumentFixture.h"

#include "TestFiles.h"
#include "document/Document.h"
#include "platform/CommonDialog.h"

#include <QDir>

const QByteArray DocumentFixture::OldBytes("2,2\r\n1,3\r\n3,3\r\n");

DocumentFixture::DocumentFixture()
{
    // qFatal ends the whole test run, since no test can go on without its folder.
    if (!m_root.isValid())
        qFatal("No temporary folder: %s", qPrintable(m_root.errorString()));
    QDir(root()).mkpath(QStringLiteral("work"));
    writeFile(path(QStringLiteral("work/old.zelv")), OldBytes);
    reopen(path(QStringLiteral("work/old.zelv")));
}

DocumentFixture::~DocumentFixture()
{
    setFileDialogHandler({});
}

void DocumentFixture::reopen(const QString &path)
{
    m_document = std::make_unique<Document>();
    if (!m_document->OnOpenDocument(path))
        qFatal("Cannot open %s", qPrintable(path));
    // The Add after opening makes each reopened document start with one change beyond the file's
    // content.
    m_document->Add(4, 1);
}

QString DocumentFixture::root() const
{
    return m_root.path();
}

QString DocumentFixture::path(const QString &relative) const
{
    return m_root.filePath(relative);
}

Document &DocumentFixture::document() const
{
    return *m_document;
}

StandInMainWindow &DocumentFixture::window()
{
    return m_window;
}

void DocumentFixture::answerFileDialogs(const QString &path, std::function<void()> meanwhile)
{
    setFileDialogHandler([path, meanwhile](const FileDialogRequest &) -> std::optional<QString> {
        if (meanwhile)
            meanwhile();
        return path;
    });
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (!TestFiles::write(path, bytes))
        qFatal("Cannot write %s", qPrintable(path));
}

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

// Stands in front of the file and lets only the first bytes through, then
// fails as a disk that fills up would.
class FailingDevice : public QIODevice
{
public:
    FailingDevice(QIODevice &file, qint64 bytesLetThrough);

    static QString reason();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice &m_file;
    qint64 m_bytesLeft;
};

// Makes a file or folder unwritable for this process, root included where
// the file system allows it (the immutable flag). Undone on destruction.
class Unwritable
{
public:
    explicit Unwritable(const QString &path);
    ~Unwritable();
    Unwritable(const Unwritable &) = delete;
    Unwritable &operator=(const Unwritable &) = delete;

    // Empty when the path is unwritable now, else why it could not be made so.
    QString failure() const;

private:
    bool setImmutable(bool on);

    QByteArray m_path;
    QFileDevice::Permissions m_permissions;
    bool m_immutable = false;
    QString m_failure;
};

// A tmpfs of a few pages mounted on a folder, in a mount namespace of this
// process alone, so that no mount outlives the test. Unmounted on destruction.
class SmallTmpfs
{
public:
    SmallTmpfs(const QString &folder, int kibibytes);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    // Empty when mounted, else why it could not be.
    QString failure() const;
    // Fills the file system up to the given number of free bytes (a whole
    // number of pages); false when it cannot.
    bool fillLeaving(qint64 freeBytes);

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_failure;
};

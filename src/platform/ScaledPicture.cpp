#include "ScaledPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <map>

namespace {
// The versions of a picture by the multiple of its size they were painted at.
std::map<qreal, QString> versions(const QString &path)
{
    const QFileInfo file(path);
    std::map<qreal, QString> found {{1.0, path}};
    const QRegularExpression scaledName(QRegularExpression::escape(file.completeBaseName())
        + QStringLiteral("@(\\d+(?:\\.\\d+)?)x\\.\\w+"));
    for (const QFileInfo &candidate : file.dir().entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = scaledName.match(candidate.fileName());
        if (match.hasMatch() && match.capturedLength() == candidate.fileName().size())
            found.emplace(match.captured(1).toDouble(), candidate.filePath());
    }
    return found;
}
} // namespace

QPixmap loadScaledPicture(const QString &path)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (ratio <= 1.0)
        return QPixmap(path);
    // The smallest version with at least as many pixels as the screen shows,
    // else the largest there is.
    const std::map<qreal, QString> found = versions(path);
    auto chosen = found.lower_bound(ratio);
    if (chosen == found.end())
        chosen = std::prev(found.end());
    QPixmap picture(chosen->second);
    picture.setDevicePixelRatio(chosen->first);
    return picture;
}

QIcon loadScaledIcon(const QString &stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    if (qApp->devicePixelRatio() <= 1.0) {
        for (const int size : sizes)
            icon.addFile(QStringLiteral("%1-%2.png").arg(stem).arg(size));
        return icon;
    }
    const QFileInfo file(stem);
    for (const QFileInfo &size :
        file.dir().entryInfoList({file.fileName() + QStringLiteral("-*.png")}, QDir::Files))
        icon.addFile(size.filePath());
    return icon;
}

#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes a whole file or nothing: the text goes to a new file beside the
// old one, which takes the old one's place only once all of it is written.
// `write` fills the device and returns why it could not, or an empty text.
// Throws Error::cannotWrite naming the file and the reason.
void exportFile(const QString &fileName, const std::function<QString(QIODevice &)> &write);

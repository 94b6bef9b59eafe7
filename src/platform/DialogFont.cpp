#include "DialogFont.h"

#include <QStringList>

QFont dialogFont()
{
    QFont font;
    // Liberation Sans stands in where the original faces are missing.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Liberation Sans")});
    font.setPointSizeF(8);
    return font;
}

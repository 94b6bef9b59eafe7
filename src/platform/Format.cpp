#include "Format.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

QString Format::count(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    const QString separator = QLocale().groupSeparator();
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits.at(i);
    }
    return value < 0 ? QLocale().negativeSign() + grouped : grouped;
}

QString Format::percent(double value)
{
    // Round the way a person reads the decimal number: 0.285 is 28.5%, which
    // goes up to 29%, although the nearest double to 28.5 is a hair below it.
    char decimal[32];
    std::snprintf(decimal, sizeof decimal, "%.15g", value * 100.0);
    const double hundredths = std::floor(std::strtod(decimal, nullptr) + 0.5);
    if (hundredths == 0.0)
        return QStringLiteral("%");
    return QString::number(hundredths, 'f', 0) + QLatin1Char('%');
}

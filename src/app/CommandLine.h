#pragma once

#include <QString>

// The program's argument text: every argument after the program's own path,
// joined by single blanks, exactly as given, so that a path with blanks
// needs no quotes. Decoded as the file system encodes names.
QString commandLineText(int argc, char *argv[]);

#pragma once

#include <QString>

// `zelvano --help`, `-h` and `--version` answer on standard output and end
// the program without a window, so they work without a display. Only a
// single argument spelled exactly so is an option; any other command line is
// a file path, and a file called --help is opened as ./--help.

enum class InfoOption { None, Help, Version };

InfoOption infoOption(int argc, const char *const argv[]);

// The usage text or the name and version, in the language of the installed
// translations.
QString infoOptionText(InfoOption option);

// Prints the text in the user's language; returns the program's exit code.
int answerInfoOption(InfoOption option, char *argv[]);

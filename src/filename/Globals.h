#pragma once

#include <QtGlobal>

namespace Globals {
// Numbers the untitled documents of one run: it only grows, by one for each
// untitled name handed out, whichever document takes it. Wide enough never
// to run out.
extern quint64 UnnamedDocumentCount;
} // namespace Globals

#pragma once

namespace Clipboard {
// True when the system clipboard holds plain text.
bool hasText();
} // namespace Clipboard

/*
 * Holds the storage for the untitled-document counter, starting at zero.
 */
#include "Globals.h"

quint64 Globals::UnnamedDocumentCount = 0;

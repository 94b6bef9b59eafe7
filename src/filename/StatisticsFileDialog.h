#pragma once

class CommonDialog;

// The fixed settings of the main window's file dialog: statistics files
// first, then all files, with "zelv" added to a typed name without one.
void applyStatisticsFileDialogSettings(CommonDialog &dialog);

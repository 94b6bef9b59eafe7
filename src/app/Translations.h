#pragma once

class QCoreApplication;

// Installs, for the user's locale, Qt's own translations from the system
// (its buttons and dialogs) and the program's translations built into it.
// Languages without a translation stay in English.
void installTranslations(QCoreApplication &app);

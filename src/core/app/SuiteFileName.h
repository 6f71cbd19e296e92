#pragma once

#include <QString>

// The suite's files come from Windows, where names are compared without regard to case: its own INI
// files say "VELMAR-Nord.ini" for a file that lies as "VELMAR-Nord.INI". Every suite file is looked up
// here before it is opened or written.

// The existing file or folder whose name matches `path` when letter case is ignored (folders along the
// path included); a name that is exactly there wins. `path` unchanged when nothing matches.
QString FindSuiteFile(const QString& path);

#pragma once

#include <QString>

// True when the file (name trimmed) exists in the folder. With messages, an empty name is an error and a
// missing file beeps and is named in an information.
bool FileExistsInFolder(const QString& fileName, const QString& folder, bool withMessages);

#pragma once

#include <QString>

// The comparison of the running program with the copy in the suite's update folder, and the hand-over
// to the suite's updater when the user agrees.

// The file's last change as one integer in the packed FAT date-and-time form other suite modules write
// ((year − 1980) · 2^25 + month · 2^21 + day · 2^16 + hour · 2^11 + minute · 2^5 + second / 2, local
// time); -1 for a missing file, 0 for a change before 1980.
qint64 PackedFileAge(const QString& path);

struct UpdateCheckInput
{
    QString updateFolder;  // [Path] Update; no check without it
    QString programFolder; // folder of the running program file
    QString programFile;   // its file name, compared in both folders
    QString mainIniFile;   // holds the bookkeeping [Options] UpdateAgeDispoExport
};

// Asks whether to update when the update folder holds a newer copy that was not declined for good, and
// on Yes starts "AUTOUP.EXE" of the update folder. True when the program must end now so that the
// updater can replace it.
bool CheckForUpdate(const UpdateCheckInput& input);

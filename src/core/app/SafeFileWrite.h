#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

// How every program writes a file of the user's (pictures, reports, the demo database): the content goes
// to a new file beside the target and takes the target's name only when all of it is on disk, so a
// broken write (a full disk, a limit) keeps the old file. A target that is no regular file (a folder, a
// pipe, a device, a link to one of them) is refused before anything is opened, so nothing blocks on a
// pipe and no device is replaced. Through a link the link's target is replaced; an existing file keeps its
// mode, and when root writes it, its owner too.

// The German one-line refusal of `target` (exists and is no regular file); empty when it may be written.
QString SafeWriteRefusal(const QString& target);

// The reason of a failed system call, in the program's language.
QString SystemErrorReason(int error);

class SafeFileWrite
{
public:
    explicit SafeFileWrite(const QString& target);
    ~SafeFileWrite(); // an unfinished file is removed
    SafeFileWrite(const SafeFileWrite&) = delete;
    SafeFileWrite& operator=(const SafeFileWrite&) = delete;

    // Creates the new file beside the target. False with errorString() when the target is refused or
    // the file cannot be created.
    bool begin();
    // The new file's name, for writers that open it themselves (a database); it takes the target's name
    // on commit().
    QString temporaryPath() const;
    // Appends; the first failure is kept and reported by commit().
    bool write(const QByteArray& bytes);
    // Puts the written file in place of the target. False (the old file untouched, the new one gone)
    // with errorString() when any step failed.
    bool commit();
    // Removes the new file; the target stays as it was.
    void discard();
    bool isOpen() const { return m_fd >= 0; }

    // "Die Datei "…" kann nicht geschrieben werden: <reason>." (or the refusal).
    QString errorString() const { return m_error; }
    // Only the reason ("kein Platz mehr auf dem Datenträger"), for messages that name the file themselves.
    QString reason() const { return m_reason; }

private:
    bool fail(int error);
    bool fail(const QString& reason);
    bool flushBuffer();

    QString m_target;   // as named
    QByteArray m_final; // the file replaced: a link's target
    QByteArray m_temp;
    int m_fd = -1;
    QByteArray m_buffer;
    int m_writeError = 0;
    bool m_hadFile = false;
    uid_t m_owner = 0;
    gid_t m_group = 0;
    mode_t m_mode = 0;
    QString m_error;
    QString m_reason;
};

// The whole of `bytes` as `target`, by the rule above. False with the German `error`.
bool WriteFileSafely(const QString& target, const QByteArray& bytes, QString& error);

// The refusal of the first argument (argv[1] on) whose bytes do not come back from the text the program
// makes of it (invalid UTF-8): a file of that name would be written under another one. Names the
// argument by its position only, as it may be a password. Empty when all arguments are good.
QString UndecodableArgumentRefusal(int argc, char** argv);

#pragma once

#include <QString>
#include <QStringList>

// The module only reads the embedded database, but SQLite's side files belong to the suite's writers:
// a reader must neither make them under its own name nor be taken for a writer when it cannot read.

enum class SqliteOpenProblem
{
    None,
    NotAPlainFile,
    // WAL mode without its -wal/-shm files: the first reader would make them, owned by itself, and
    // the suite's writers of another user could not write any more.
    WalFilesForeign,
    // WAL mode, and the -wal/-shm files can be neither used nor made in the database's folder.
    WalFilesCannotBeMade,
    // A writer stopped in the middle of a transaction; only a writer may put the database back.
    HotJournal,
};

// What speaks against opening the existing file `file` read-only now.
SqliteOpenProblem SqliteProblemBeforeOpen(const QString& file);

// Why the first read of the opened database failed, when its side files tell; None otherwise.
// `nativeError` is SQLite's result code as the driver reports it.
SqliteOpenProblem SqliteProblemAfterFailedRead(const QString& file, const QString& nativeError);

struct SqliteProblemMessage
{
    QString text; // with [S] and [LF] for MsgBox
    QStringList values;
};
SqliteProblemMessage SqliteProblemText(SqliteOpenProblem problem, const QString& file,
                                       const QString& driverError = {});

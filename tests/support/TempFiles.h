/*
 * Wraps a QTemporaryDir and resolves names inside it, where an empty name means the folder itself.
 * write() creates or truncates a file and returns its full name, and read() returns a file's whole
 * content.
 */
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A throw-away folder with helpers to lay files into it.
class TempFolder
{
public:
    QString path(const QString& name = {}) const
    {
        return name.isEmpty() ? m_dir.path() : m_dir.filePath(name);
    }

    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

    static QByteArray read(const QString& file)
    {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private:
    QTemporaryDir m_dir;
};

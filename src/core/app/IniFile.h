#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// An INI file with the semantics of Windows profile files, shared with the other suite modules:
// section and key names compared without regard to case, values kept verbatim, a missing file or key
// gives the default, booleans written "0"/"1". The file is found whatever the case of its name. Lines
// this module does not know (comments, other modules' keys) survive every write, and so do the file's
// encoding (UTF-8 with or without BOM, Latin-1, UTF-16 with BOM) and its line ends (CR LF, LF or CR;
// CR LF in a new file). Each write is saved at once, in place, as the suite's modules expect: owner and
// mode stay. A file that cannot be written leaves the values in memory and write() says false.
class IniFile
{
public:
    enum class ReadState
    {
        Read,
        Missing,
        Unreadable, // there, but not readable: never written either, so nothing of it is lost
    };

    explicit IniFile(QString path);
    // The content of a file as its bytes, without the file: nothing of it can be written.
    static IniFile FromBytes(const QByteArray& bytes);

    // The file read and written: the path given, or the file whose name matches it in another case.
    const QString& path() const { return m_path; }
    ReadState readState() const { return m_readState; }
    // Why an unreadable file could not be read, in German.
    const QString& readError() const { return m_readError; }

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    double readFloat(const QString& section, const QString& key, double defaultValue) const;
    // Any integer other than 0 is on; a value that is no integer gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    bool valueExists(const QString& section, const QString& key) const;
    bool sectionExists(const QString& section) const;
    QStringList sectionKeys(const QString& section) const;
    QStringList sectionNames() const;

    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int value);
    bool writeFloat(const QString& section, const QString& key, double value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool eraseSection(const QString& section);
    bool deleteKey(const QString& section, const QString& key);

private:
    struct Line
    {
        QString text; // the line as read, for lines that are no entry
        QString key;  // empty for non-entry lines
        QString value;
    };
    struct Section
    {
        QString name;
        std::vector<Line> lines;
    };

    enum class Encoding
    {
        Utf8,
        Latin1,
        Utf16LE,
        Utf16BE,
    };

    void load();
    void decode(const QByteArray& bytes);
    void parse(const QString& content);
    QByteArray encode(const QString& content) const;
    bool save() const;
    const Section* findSection(const QString& name) const;
    Section* findSection(const QString& name);
    const Line* findEntry(const QString& section, const QString& key) const;

    QString m_path;
    std::vector<Section> m_sections; // the first holds the lines before any section header, name empty
    ReadState m_readState = ReadState::Missing;
    QString m_readError;
    Encoding m_encoding = Encoding::Utf8;
    bool m_byteOrderMark = false;
    QString m_lineEnd = QStringLiteral("\r\n");
};

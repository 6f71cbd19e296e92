/*
 * Reads and writes INI files while keeping their form: the bytes are decoded in the encoding
 * found, split into lines, and every line keeps its original text, so comments and lines that are
 * no entries survive a save. Sections are held in order, the first a nameless preamble for lines
 * before any header; lookups of sections and keys ignore case and take the first match. Each write
 * method changes the content in memory and then saves the whole file at once, in its own encoding
 * and line end, over the existing file in place.
 */
#include "core/app/IniFile.h"

#include "core/app/PlainFile.h"
#include "core/app/SuiteFileName.h"

#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom("\xFF\xFE");
const QByteArray kUtf16BEBom("\xFE\xFF");

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes); // decoding runs only when converted to a string
    return !decoder.hasError();
}

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    // Stateless: each call decodes its bytes on their own, with no carry-over between calls.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray Encode(QStringConverter::Encoding encoding, const QString& text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

// Lines end in CR LF, LF or CR alone (files saved on old Macs); a last line without one counts too.
QStringList SplitLines(const QString& content)
{
    // Example: "a\r\nb\rc\n" gives "a", "b", "c"; a final line end adds no empty line, and save
    // writes a line end after every line, so the file's last line end is kept.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << content.mid(start, i - start);
        // A CR directly followed by LF is one line end, not two.
        if (c == QLatin1Char('\r') && i + 1 < content.size() && content.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < content.size())
        lines << content.mid(start);
    return lines;
}

// The line end the file uses, as its first line ends; CR LF for a file without any.
QString LineEndOf(const QString& content)
{
    const auto at = std::find_if(content.cbegin(), content.cend(),
                                 [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
    if (at == content.cend())
        return QStringLiteral("\r\n");
    if (*at == QLatin1Char('\n'))
        return QStringLiteral("\n");
    if (std::next(at) != content.cend() && *std::next(at) == QLatin1Char('\n'))
        return QStringLiteral("\r\n");
    return QStringLiteral("\r");
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The file keeps its inode, and with it owner, mode and links: the shared main INI file often lies in
// a folder the user may not write, and other modules' users must still be able to write it afterwards.
bool WriteInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A new file is opened with NewOnly, so a file that appeared since the check is not
    // overwritten; a failed write removes the partial file again.
    if (!QFileInfo(path).exists()) {
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return false;
        if (file.write(bytes) == bytes.size() && ::fsync(file.handle()) == 0)
            return true;
        file.remove();
        return false;
    }
    // What lies there now may be a pipe or far larger than what was read: then it is no INI file to
    // replace.
    QString error;
    const int fd = OpenPlainFile(path, O_RDWR, error);
    if (fd < 0 ||
        !file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // Reading one byte more than kMaxConfigFileSize shows whether the file is larger than allowed.
    const QByteArray before = file.read(kMaxConfigFileSize + 1);
    if (before.size() > kMaxConfigFileSize || file.error() != QFileDevice::NoError)
        return false;
    // Equal content is not written again, so an unchanged save leaves the file untouched.
    if (before == bytes)
        return true;
    // Writing from the start and then resizing cuts off a longer old content; fsync must succeed
    // before success is reported.
    if (file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()) &&
        ::fsync(file.handle()) == 0)
        return true;
    // A write that stops halfway (disk full, quota) puts the old content back: its blocks are still
    // the file's, so that succeeds where the longer content did not.
    if (file.seek(0) && file.write(before) == before.size())
        file.resize(before.size());
    return false;
}

} // namespace

// The file is read at once; a missing file still yields an empty IniFile that can be written.
IniFile::IniFile(QString path) : m_path(std::move(path))
{
    load();
}

void IniFile::load()
{
    m_sections.clear();
    // Index 0 is the nameless section for lines before the first header; findSection and
    // sectionNames skip it.
    m_sections.push_back(Section{});
    // The stored path is replaced by FindSuiteFile's result, which save resolves again before
    // writing.
    m_path = FindSuiteFile(m_path);
    const PlainFileContent file = ReadPlainFile(m_path);
    if (file.missing) {
        // Missing still allows writing: save refuses only Unreadable.
        m_readState = ReadState::Missing;
        return;
    }
    if (!file.ok) {
        m_readState = ReadState::Unreadable;
        m_readError = file.error;
        return;
    }
    m_readState = ReadState::Read;
    decode(file.bytes);
}

IniFile IniFile::FromBytes(const QByteArray& bytes)
{
    IniFile ini{QString()};
    ini.m_readState = ReadState::Read;
    ini.decode(bytes);
    return ini;
}

void IniFile::decode(const QByteArray& bytes)
{
    QString content;
    if (bytes.startsWith(kUtf8Bom)) {
        m_encoding = Encoding::Utf8;
        m_byteOrderMark = true;
        content = QString::fromUtf8(bytes.mid(kUtf8Bom.size()));
    } else if (bytes.startsWith(kUtf16LEBom) || bytes.startsWith(kUtf16BEBom)) {
        m_encoding = bytes.startsWith(kUtf16LEBom) ? Encoding::Utf16LE : Encoding::Utf16BE;
        m_byteOrderMark = true;
        content =
            Decode(m_encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                   QByteArrayView(bytes).sliced(2));
    } else if (bytes.size() >= 2 && (bytes.at(0) == 0) != (bytes.at(1) == 0)) {
        // A NUL in one of the first two bytes is no 8-bit text: UTF-16 whose BOM was lost.
        m_encoding = bytes.at(1) == 0 ? Encoding::Utf16LE : Encoding::Utf16BE;
        // Example: bytes "[", NUL, "S", NUL have their NUL second, so they are read as UTF-16LE
        // from the first byte.
        content = Decode(
            m_encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE, bytes);
    } else {
        // Valid UTF-8 includes plain ASCII, so a file of ASCII only counts as UTF-8; any invalid
        // sequence makes it Latin-1.
        m_encoding = IsUtf8(bytes) ? Encoding::Utf8 : Encoding::Latin1;
        content = m_encoding == Encoding::Latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    }
    // The line end is taken before parsing so save can end every line with it.
    m_lineEnd = LineEndOf(content);
    parse(content);
}

void IniFile::parse(const QString& content)
{
    for (const QString& line : SplitLines(content)) {
        const QString trimmed = line.trimmed();
        // Example: "  [ Mandant ] ; note" starts a section named "Mandant"; the text after ']' is
        // not written back on save.
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
            m_sections.push_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // An entry needs '=' after a non-blank key and must not start with ';'; anything else,
        // blank lines included, is kept as text with an empty key and written back unchanged.
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';')) && !line.left(eq).trimmed().isEmpty())
            m_sections.back().lines.push_back(
                Line{line, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        else
            m_sections.back().lines.push_back(Line{line, {}, {}});
    }
}

QByteArray IniFile::encode(const QString& content) const
{
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return (m_byteOrderMark ? kUtf16LEBom : QByteArray()) + Encode(QStringConverter::Utf16LE, content);
    case Encoding::Utf16BE:
        return (m_byteOrderMark ? kUtf16BEBom : QByteArray()) + Encode(QStringConverter::Utf16BE, content);
    case Encoding::Latin1:
        // A value that Latin-1 cannot hold turns the file into UTF-8 rather than losing characters.
        if (std::all_of(content.cbegin(), content.cend(), [](QChar c) { return c.unicode() < 256; }))
            return content.toLatin1();
        break;
    case Encoding::Utf8:
        break;
    }
    return (m_byteOrderMark ? kUtf8Bom : QByteArray()) + content.toUtf8();
}

bool IniFile::save() const
{
    // Writing what was read of a file that could not be read would replace it.
    if (m_readState == ReadState::Unreadable)
        return false;
    QString out;
    for (const Section& section : m_sections) {
        // The preamble section has no header line to write.
        if (&section != &m_sections.front())
            out += QLatin1Char('[') + section.name + QLatin1Char(']') + m_lineEnd;
        for (const Line& line : section.lines)
            out += (line.key.isEmpty() ? line.text : line.key + QLatin1Char('=') + line.value) + m_lineEnd;
    }
    // Another module may have created the file in its own spelling since it was read.
    return WriteInPlace(FindSuiteFile(m_path), encode(out));
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    // Starting at 1 skips the preamble, whose empty name would otherwise match an empty section
    // name.
    for (size_t i = 1; i < m_sections.size(); ++i) {
        if (SameName(m_sections[i].name, name))
            return &m_sections[i];
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    // The non-const overload reuses the const search; the cast is sound because *this is non-const
    // here.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniFile::Line* IniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    for (const Line& line : s->lines) {
        // Text lines have an empty key and are never matched.
        if (!line.key.isEmpty() && SameName(line.key, key))
            return &line;
    }
    return nullptr;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const Line* line = findEntry(section, key);
    return line ? line->value : defaultValue;
}

int IniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString text = readString(section, key);
    bool ok = false;
    // Example: "0x1F" fails as decimal and gives 31, "$FF" gives 255; an absent key reads as empty
    // text, fails every form and gives defaultValue.
    int value = text.toInt(&ok, 10);
    if (!ok && text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    if (!ok && text.startsWith(QLatin1Char('$')))
        value = text.mid(1).toInt(&ok, 16);
    return ok ? value : defaultValue;
}

double IniFile::readFloat(const QString& section, const QString& key, double defaultValue) const
{
    QString text = readString(section, key);
    // Files written on German systems carry a decimal comma.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // Any non-zero integer is true; text that is no integer gives defaultValue.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

bool IniFile::sectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

QStringList IniFile::sectionKeys(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            if (!line.key.isEmpty())
                keys << line.key;
        }
    }
    return keys;
}

QStringList IniFile::sectionNames() const
{
    QStringList names;
    for (size_t i = 1; i < m_sections.size(); ++i)
        names << m_sections[i].name;
    return names;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Section* s = findSection(section);
    if (!s) {
        // A missing section is appended at the end of the file.
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    // Only the first matching key is updated.
    for (Line& line : s->lines) {
        if (!line.key.isEmpty() && SameName(line.key, key)) {
            line.value = value;
            // The change stays in memory even when save fails; the return reports only the write.
            return save();
        }
    }
    // New keys go behind the section's last entry, before trailing blank lines.
    auto at = s->lines.end();
    // Example: a section ending in an entry and two blank lines gets the new key between them, so
    // the blank lines still separate it from the next section.
    while (at != s->lines.begin() && std::prev(at)->key.isEmpty() && std::prev(at)->text.trimmed().isEmpty())
        --at;
    s->lines.insert(at, Line{{}, key, value});
    return save();
}

bool IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeFloat(const QString& section, const QString& key, double value)
{
    // 15 significant digits; QString::number writes '.' as decimal separator, which readFloat
    // reads back.
    return writeString(section, key, QString::number(value, 'g', 15));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::eraseSection(const QString& section)
{
    bool erased = false;
    // Walking backwards lets erase remove each duplicate section without skipping the one after
    // it.
    for (size_t i = m_sections.size(); i-- > 1;) {
        if (SameName(m_sections[i].name, section)) {
            m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(i));
            erased = true;
        }
    }
    // Nothing erased means nothing to save, and that counts as success.
    return erased ? save() : true;
}

bool IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    // A missing section means the key is already gone.
    if (!s)
        return true;
    const auto before = s->lines.size();
    // Every matching key in the first section of that name is removed.
    std::erase_if(s->lines, [&](const Line& line) { return !line.key.isEmpty() && SameName(line.key, key); });
    return before == s->lines.size() ? true : save();
}

#include "core/app/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <algorithm>

namespace {

bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes); // decoding runs only when converted to a string
    return !decoder.hasError();
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path))
{
    load();
}

void IniFile::load()
{
    m_sections.clear();
    m_sections.push_back(Section{});
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    m_latin1 = !IsUtf8(bytes);
    const QString content = m_latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);

    for (QString line : content.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.contains(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.indexOf(QLatin1Char(']')) - 1).trimmed();
            m_sections.push_back(Section{name, {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';')) && !line.left(eq).trimmed().isEmpty())
            m_sections.back().lines.push_back(
                Line{line, line.left(eq).trimmed(), line.mid(eq + 1).trimmed()});
        else
            m_sections.back().lines.push_back(Line{line, {}, {}});
    }
    // The split leaves one empty line for the final line end; it is written again by save().
    Section& last = m_sections.back();
    if (!last.lines.empty() && last.lines.back().key.isEmpty() && last.lines.back().text.isEmpty())
        last.lines.pop_back();
}

bool IniFile::save() const
{
    QString out;
    for (const Section& section : m_sections) {
        if (&section != &m_sections.front())
            out += QLatin1Char('[') + section.name + QLatin1String("]\r\n");
        for (const Line& line : section.lines)
            out += (line.key.isEmpty() ? line.text : line.key + QLatin1Char('=') + line.value) +
                   QLatin1String("\r\n");
    }
    // A value that Latin-1 cannot hold turns the file into UTF-8 rather than losing characters.
    const bool latin1 =
        m_latin1 && std::all_of(out.cbegin(), out.cend(), [](QChar c) { return c.unicode() < 256; });
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(latin1 ? out.toLatin1() : out.toUtf8());
    return file.commit();
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    for (size_t i = 1; i < m_sections.size(); ++i) {
        if (SameName(m_sections[i].name, name))
            return &m_sections[i];
    }
    return nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

const IniFile::Line* IniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    for (const Line& line : s->lines) {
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
        m_sections.push_back(Section{section, {}});
        s = &m_sections.back();
    }
    for (Line& line : s->lines) {
        if (!line.key.isEmpty() && SameName(line.key, key)) {
            line.value = value;
            return save();
        }
    }
    // New keys go behind the section's last entry, before trailing blank lines.
    auto at = s->lines.end();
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
    return writeString(section, key, QString::number(value, 'g', 15));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::eraseSection(const QString& section)
{
    bool erased = false;
    for (size_t i = m_sections.size(); i-- > 1;) {
        if (SameName(m_sections[i].name, section)) {
            m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(i));
            erased = true;
        }
    }
    return erased ? save() : true;
}

bool IniFile::deleteKey(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return true;
    const auto before = s->lines.size();
    std::erase_if(s->lines, [&](const Line& line) { return !line.key.isEmpty() && SameName(line.key, key); });
    return before == s->lines.size() ? true : save();
}

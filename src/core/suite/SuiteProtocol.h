#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A top-level window of a suite program as its request endpoint announces it.
struct SuiteWindow
{
    QString windowClass;
    QString title;

    bool operator==(const SuiteWindow&) const = default;
};

// The line protocol between suite programs: UTF-8 lines, fields separated by a tab.
//   server, on connect: "WINDOW\t<class>\t<title>" per window (main window first), then "END"
//   client: "CLICK\t<text>" or "FRONT\t<class>\t<title>"; the server answers "OK" once it handled it, or
//   "FAILED\t<reason>" when the button could not do what the click asked (a request it could not show)
namespace SuiteProtocol {

// A request text, in UTF-8 bytes; the line may add its command word.
constexpr qsizetype kMaxRequestBytes = 4096;
constexpr qsizetype kMaxLineBytes = kMaxRequestBytes + 16;
// Window classes and titles are announced with at most this many characters, as the window finders read them.
constexpr qsizetype kMaxNameChars = 255;
constexpr int kMaxWindows = 64;

// True when the text can travel as one field: no tab or line break, at most kMaxRequestBytes.
bool IsSendableText(const QString& text);
// A class or title cut to kMaxNameChars with tabs and line breaks turned into blanks.
QString AnnouncedText(const QString& text);
// The fields joined by tabs with the line end.
QByteArray Line(const QStringList& fields);
// The fields of one received line (without its line end); nothing when the line is too long, not UTF-8
// or holds a carriage return.
std::optional<QStringList> SplitLine(const QByteArray& line);

} // namespace SuiteProtocol

/*
 * Fills message templates and passes them to the feedback in force. "[LF]" becomes CRLF
 * everywhere; each value replaces the next "[S]" from left to right.
 */
#include "core/data/MsgBox.h"

QString FormatMsgText(const QString& text, const QStringList& values)
{
    QString result = text;
    result.replace(QLatin1String("[LF]"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    qsizetype from = 0;
    for (const QString& value : values) {
        // The search starts after the last inserted value. Example: "A [S] B [S]" with "x[S]" then
        // "y" gives "A x[S] B y". Values beyond the placeholders are ignored, and placeholders
        // beyond the values stay as they are.
        const qsizetype at = result.indexOf(QLatin1String("[S]"), from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        result.replace(at, 3, value);
        // A value that itself holds "[S]" must not be filled by the next value.
        from = at + value.size();
    }
    return result;
}

MsgButton MsgBox(const QString& text, const QStringList& values, MsgKind kind, MsgButtons buttons)
{
    return Feedback().showMessage(kind, FormatMsgText(text, values), buttons);
}

MsgButton MsgBoxWithDetail(const QString& text, const QStringList& values, const QString& detail,
                           MsgKind kind)
{
    return Feedback().showDetailedMessage(kind, FormatMsgText(text, values), detail, mbOK);
}

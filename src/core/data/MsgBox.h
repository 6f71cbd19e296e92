#pragma once

#include "core/app/UserFeedback.h"

#include <QStringList>

// Message texts carry "[LF]" for a line break and "[S]" for the next inserted value (any case).
QString FormatMsgText(const QString& text, const QStringList& values = {});

// Formats the text and shows it through the feedback in force; returns the button pressed.
MsgButton MsgBox(const QString& text, const QStringList& values = {}, MsgKind kind = MsgKind::Information,
                 MsgButtons buttons = mbOK);

// The same with a detail that only explains the message (a driver's own text), shown after it.
MsgButton MsgBoxWithDetail(const QString& text, const QStringList& values, const QString& detail,
                           MsgKind kind = MsgKind::Warning);

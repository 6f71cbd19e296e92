/*
 * Checks that FormatMsgText fills [S] and [s] with the given values in order and turns [LF] and
 * [lf] into CR LF. It also checks that MsgBox shows the filled text and buttons through the
 * feedback and returns the answer given there.
 */
#include "core/data/MsgBox.h"

#include "support/QtPrinters.h"
#include "support/RecordingFeedback.h"

#include <gtest/gtest.h>

namespace {

TEST(MsgBox, PlaceholdersAndLineBreaks)
{
    EXPECT_EQ(FormatMsgText(QStringLiteral("Datei [S] in dem Ordner [s] nicht gefunden!"),
                            {QStringLiteral("X"), QStringLiteral("Y")}),
              QStringLiteral("Datei X in dem Ordner Y nicht gefunden!"));
    EXPECT_EQ(FormatMsgText(QStringLiteral("a[LF]b[lf]c")), QStringLiteral("a\r\nb\r\nc"));
    // More values than places: the rest is dropped; a value holding "[S]" is not filled again.
    EXPECT_EQ(FormatMsgText(QStringLiteral("[S]-[S]"),
                            {QStringLiteral("[S]"), QStringLiteral("b"), QStringLiteral("c")}),
              QStringLiteral("[S]-b"));

    // RecordingFeedback keeps each shown message and supplies the queued answers, so MsgBox
    // returns mbYes without a dialog.
    RecordingFeedback feedback;
    feedback.answers = {mbYes};
    EXPECT_EQ(
        MsgBox(QStringLiteral("Frage [S]?"), {QStringLiteral("1")}, MsgKind::Confirmation, mbYes | mbNo),
        mbYes);
    ASSERT_EQ(feedback.messages.size(), 1u);
    EXPECT_EQ(feedback.messages[0].text, QStringLiteral("Frage 1?"));
    EXPECT_EQ(feedback.messages[0].buttons, mbYes | mbNo);
}

} // namespace

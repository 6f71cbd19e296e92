#pragma once

#include <QString>

// What the core needs from whoever shows things to the user: message boxes, the beep, the busy
// cursor, the progress bar and the status text. The window implements it with widgets, the CLI with
// stderr, tests with a recorder; the core never touches a widget.

enum class MsgKind
{
    Warning,
    Error,
    Information,
    Confirmation,
};

enum MsgButton : int
{
    mbNone = 0,
    mbOK = 1 << 0,
    mbCancel = 1 << 1,
    mbAbort = 1 << 2,
    mbRetry = 1 << 3,
    mbIgnore = 1 << 4,
    mbYes = 1 << 5,
    mbNo = 1 << 6,
};
using MsgButtons = int;

class UserFeedback
{
public:
    virtual ~UserFeedback() = default;

    // Shows the text (line breaks as "\r\n" or "\n") and returns the button pressed.
    virtual MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) = 0;
    // The program's own sentence with a detail that only explains it, such as a driver's English text:
    // by default below the sentence after an empty line.
    virtual MsgButton showDetailedMessage(MsgKind kind, const QString& text, const QString& detail,
                                          MsgButtons buttons);
    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    // 0 hides the progress bar; any other value shows it with that percentage.
    virtual void setProgress(int percent) = 0;
    virtual void setStatusText(const QString& text) = 0;
};

// Writes messages to stderr and answers every question with its refusing button (No, Abort or
// Cancel), since nobody is there to answer; the default until a front end installs its own.
class StderrFeedback : public UserFeedback
{
public:
    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override;
    // The sentence on its line, the detail on the next: a script that reads the first line gets the
    // program's words.
    MsgButton showDetailedMessage(MsgKind kind, const QString& text, const QString& detail,
                                  MsgButtons buttons) override;
    void beep() override {}
    void setBusy(bool) override {}
    void setProgress(int) override {}
    void setStatusText(const QString&) override {}

protected:
    // Where each message goes, as one line "<kind>: <text>" without the newline.
    virtual void writeLine(const QString& line);
};

// The feedback in force; never null.
UserFeedback& Feedback();
// Installs a feedback (not owned); nullptr returns to the stderr default.
void SetFeedback(UserFeedback* feedback);

// Installs a feedback (not owned) for the calling thread only, for its lifetime: work run off the
// user-interface thread must never reach the window's message boxes and progress bar directly.
class ThreadFeedbackScope
{
public:
    explicit ThreadFeedbackScope(UserFeedback* feedback);
    ~ThreadFeedbackScope();
    ThreadFeedbackScope(const ThreadFeedbackScope&) = delete;
    ThreadFeedbackScope& operator=(const ThreadFeedbackScope&) = delete;

private:
    UserFeedback* m_previous;
};

// Shows the busy cursor for its lifetime.
class BusyCursor
{
public:
    BusyCursor() { Feedback().setBusy(true); }
    ~BusyCursor() { Feedback().setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

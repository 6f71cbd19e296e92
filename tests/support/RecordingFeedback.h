/*
 * Stands in for the user while a test runs: it sets itself as the feedback when built and clears
 * it when destroyed, records every message, beep, busy call, progress value and status text, and
 * answers each message with the next queued button, or OK once the queue is empty.
 */
#pragma once

#include "core/app/UserFeedback.h"

#include <QStringList>
#include <vector>

// Records what the core shows and answers questions with a queue of prepared buttons.
class RecordingFeedback : public UserFeedback
{
public:
    struct Message
    {
        MsgKind kind;
        QString text;
        MsgButtons buttons;
    };

    RecordingFeedback() { SetFeedback(this); }
    ~RecordingFeedback() override { SetFeedback(nullptr); }

    MsgButton showMessage(MsgKind kind, const QString& text, MsgButtons buttons) override
    {
        messages.push_back({kind, text, buttons});
        if (answers.empty())
            return mbOK;
        const MsgButton answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void beep() override { ++beeps; }
    // Counts only the calls that switch busy on.
    void setBusy(bool busy) override { busyCalls += busy ? 1 : 0; }
    void setProgress(int percent) override { progress.push_back(percent); }
    void setStatusText(const QString& text) override { statusTexts << text; }

    std::vector<Message> messages;
    std::vector<MsgButton> answers;
    std::vector<int> progress;
    QStringList statusTexts;
    int beeps = 0;
    int busyCalls = 0;
};

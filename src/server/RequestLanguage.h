#pragma once

#include <QByteArray>
#include <QTranslator>

// The service answers each request in the language the request asks for: English while the thread serves
// a request that wants it, the built-in German otherwise. One translator for all threads, installed once;
// what it answers depends on the thread that asks.
class RequestLanguageTranslator : public QTranslator
{
public:
    // Loads the English texts from `folder`; false when they are missing (everything stays German).
    bool loadEnglish(const QString& folder);
    bool hasEnglish() const { return !m_english.isEmpty(); }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override;

private:
    QTranslator m_english;
};

// Whether the calling thread answers in English from now on.
void AnswerThisThreadInEnglish(bool english);
bool ThisThreadAnswersInEnglish();

// Whether an "Accept-Language" value asks for English: the first of "en" and "de" by preference decides;
// naming neither leaves `byDefault`.
bool EnglishAsked(const QByteArray& acceptLanguage, bool byDefault);

/*
 * Decides per request whether to answer in English and makes one shared translator follow that
 * choice per thread. AnswerThisThreadInEnglish sets a thread_local flag. While it is set, the
 * translator returns English texts; otherwise it returns an empty string, so Qt falls back to the
 * German source. EnglishAsked reads an Accept-Language header by weight.
 */
#include "server/RequestLanguage.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// Each thread starts German and keeps its last setting from one request to the next until it is
// set again.
thread_local bool t_english = false;

struct LanguagePreference
{
    QString primary; // "en" of "en-GB"
    double weight = 1.0;
};

// "de-DE,de;q=0.9,en;q=0.8" by falling weight; a tag the header holds in order keeps it on a tie.
std::vector<LanguagePreference> Preferences(const QByteArray& header)
{
    std::vector<LanguagePreference> preferences;
    for (const QString& part : QString::fromLatin1(header).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char(';'));
        // Only the primary subtag counts, lowercased, so "en-GB" and "EN" both become "en"; the
        // weight stays 1 unless a q parameter says otherwise.
        LanguagePreference p{pieces.first().trimmed().section(QLatin1Char('-'), 0, 0).toLower()};
        for (const QString& piece : pieces.mid(1)) {
            const QString parameter = piece.trimmed();
            if (parameter.startsWith(QLatin1String("q="))) {
                bool ok = false;
                const double weight = parameter.mid(2).toDouble(&ok);
                // An unreadable weight counts as 0, which drops the tag below. Weights are held to
                // 0..1, so q=2 counts as 1.
                p.weight = ok ? std::clamp(weight, 0.0, 1.0) : 0.0;
            }
        }
        if (p.weight > 0)
            preferences.push_back(p);
    }
    // The sort is stable, so tags of equal weight keep header order: for "de,en" German comes
    // first and decides.
    std::stable_sort(
        preferences.begin(), preferences.end(),
        [](const LanguagePreference& a, const LanguagePreference& b) { return a.weight > b.weight; });
    return preferences;
}

} // namespace

bool RequestLanguageTranslator::loadEnglish(const QString& folder)
{
    return m_english.load(QStringLiteral("vmdispo_eng"), folder);
}

QString RequestLanguageTranslator::translate(const char* context, const char* sourceText,
                                             const char* disambiguation, int n) const
{
    // An empty string means no translation, so Qt tries the next translator or keeps the German
    // source text.
    return t_english ? m_english.translate(context, sourceText, disambiguation, n) : QString();
}

bool RequestLanguageTranslator::isEmpty() const
{
    return m_english.isEmpty();
}

void AnswerThisThreadInEnglish(bool english)
{
    t_english = english;
}

bool ThisThreadAnswersInEnglish()
{
    return t_english;
}

bool EnglishAsked(const QByteArray& acceptLanguage, bool byDefault)
{
    // Tags that are neither are skipped, so "fr,en;q=0.5" answers English.
    for (const LanguagePreference& p : Preferences(acceptLanguage)) {
        if (p.primary == QLatin1String("en"))
            return true;
        if (p.primary == QLatin1String("de"))
            return false;
    }
    return byDefault;
}

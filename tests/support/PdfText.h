#pragma once

#include "support/TempFiles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <gtest/gtest.h>

// Printed pages are read back with poppler-utils; without them a test is skipped, but not in CI.
#define SKIP_WITHOUT_POPPLER()                                                                               \
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||                             \
        QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {                              \
        if (qEnvironmentVariable("CI") == QLatin1String("true"))                                             \
            FAIL() << "pdftotext/pdftoppm (poppler-utils) are missing";                                      \
        GTEST_SKIP() << "no pdftotext/pdftoppm";                                                             \
    }

// The pages of a PDF file as Qt writes it: one "/Type /Page" object a page (not the "/Pages" tree).
inline int PdfPageCount(const QString& file)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return static_cast<int>(QString::fromLatin1(TempFolder::read(file)).count(page));
}

// The text of each page of a PDF, as pdftotext reads it; empty when it cannot be read.
inline QStringList PdfPageTexts(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000)) {
        ADD_FAILURE() << "pdftotext did not end for " << pdf.toStdString();
        pdftotext.kill();
        pdftotext.waitForFinished();
        return {};
    }
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The whole text of a PDF, pages one after the other.
inline QString PdfText(const QString& pdf)
{
    return PdfPageTexts(pdf).join(QLatin1Char('\n'));
}

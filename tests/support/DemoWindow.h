#pragma once

#include "DemoData.h"
#include "core/app/Today.h"
#include "support/RecordingFeedback.h"
#include "support/SuiteIni.h"
#include "support/TempFiles.h"
#include "ui/app/TFrmMain.h"

#include <QPushButton>
#include <QSettings>
#include <gtest/gtest.h>
#include <memory>

// The demo installation in `dir`: the demo database demo.sqlite dated around `today` and the main INI
// file VELMAR.INI with its own user root. Returns the database file.
inline QString WriteDemoInstallation(const TempFolder& dir, const QDate& today = Today())
{
    DemoDataOptions demo;
    demo.sqliteFile = dir.path(QStringLiteral("demo.sqlite"));
    demo.today = today;
    GenerateDemoData(demo);
    WriteSuiteIni(dir, QStringLiteral("VELMAR.INI"), SqliteSuiteIni(dir, QStringLiteral("demo.sqlite")));
    return demo.sqliteFile;
}

// The main window on the demo installation in `dir`, logged in as DEMO, shown.
inline std::unique_ptr<TFrmMain> StartDemoWindow(const TempFolder& dir, const QStringList& arguments = {},
                                                 const QDate& today = Today())
{
    QStringList all{QStringLiteral("/K=") + dir.path(QStringLiteral("VELMAR")), QStringLiteral("/U=DEMO"),
                    QStringLiteral("/P=DEMO")};
    all << arguments;
    auto window = std::make_unique<TFrmMain>(StartupEnvironment{all, dir.path(), dir.path(), today});
    window->show();
    return window;
}

// Tests that share one demo installation (written once per suite); every test has its own, empty
// store of remembered window settings.
class DemoInstallationTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempFolder;
        WriteDemoInstallation(*s_dir);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    inline static TempFolder* s_dir = nullptr;
    TempFolder m_settings;
};

// A shown demo window per test, logged in as DEMO, with its messages recorded.
class DemoWindowTest : public DemoInstallationTest
{
protected:
    void SetUp() override
    {
        DemoInstallationTest::SetUp();
        m_window = StartDemoWindow(*s_dir);
    }

    template <typename T> T* field(const char* name) const
    {
        T* found = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // What another module does: the request into the request button's caption, then a click.
    void request(const QString& text)
    {
        auto* button = field<QPushButton>("ButtonFremdAnwendungDispo");
        button->setText(text);
        button->click();
    }

    RecordingFeedback m_feedback;
    std::unique_ptr<TFrmMain> m_window;
};

/*
 * Checks that ActivateRunningInstance brings another instance's window to the front only while a
 * NamedInstanceLock holds the mutex name, and that asking neither leaves nor takes that lock. The
 * fixture's endpoint announces two windows and records each front request, so the tests compare
 * those records with the announced list. NamedInstanceLock is also checked to refuse empty names
 * and names leading out of the folder.
 */
#include "core/suite/RunningInstance.h"

#include "core/suite/SuiteTestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kMutex = QStringLiteral("VelmarTransporte.EXE");

class RunningInstanceFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&endpoint, &RequestEndpoint::frontRequested,
                         [this](const SuiteWindow& window) { fronts.push_back(window); });
        ASSERT_TRUE(endpoint.listen());
    }

    bool activate(const QString& windowClass, const QString& title)
    {
        return RunBeside([&] { return ActivateRunningInstance(kMutex, windowClass, title); });
    }

    SuiteFolderScope scope;
    std::vector<SuiteWindow> windows{{QStringLiteral("TFrmMain"), QStringLiteral("VELMAR TRANSPORTE")},
                                     {QStringLiteral("FrmTransAuftr"), QStringLiteral("Transport-Aufträge")}};
    // The endpoint answers with windows as it stands, so a case's expected window is an index into
    // that vector.
    RequestEndpoint endpoint{QStringLiteral("ButtonFremdAnwendung"), [this] { return windows; }};
    std::vector<SuiteWindow> fronts;
};

TEST_F(RunningInstanceFixture, WithoutAHolderNothingIsActivatedAndNoLockIsLeft)
{
    EXPECT_FALSE(activate(QStringLiteral("TFrmMain"), QStringLiteral("VELMAR TRANSPORTE")));
    EXPECT_TRUE(fronts.empty());
    EXPECT_FALSE(QFileInfo::exists(scope.path(kMutex + QLatin1String(".lock"))));
    // Had the lock been kept, no instance could take it now.
    EXPECT_TRUE(NamedInstanceLock(kMutex).isHeld());
}

TEST_F(RunningInstanceFixture, WithAHolderTheWindowOfClassAndTitleComesToTheFront)
{
    const NamedInstanceLock holder(kMutex);
    ASSERT_TRUE(holder.isHeld());
    // A second lock on the same name is not held while the holder exists, so the holder's lock is
    // exclusive.
    EXPECT_FALSE(NamedInstanceLock(kMutex).isHeld());

    // A title that is only a prefix of the announced one, or a class nobody announced, brings
    // nothing forward.
    const struct
    {
        const char* windowClass;
        QString title;
        bool found;
        std::size_t window;
    } cases[] = {
        {"TFrmMain", QStringLiteral("VELMAR TRANSPORTE"), true, 0},
        {"FrmTransAuftr", QStringLiteral(" \t "), true, 1}, // a blank title: any title
        {"TFrmMain", QStringLiteral("VELMAR"), false, 0},
        {"TForm", QString(), false, 0},
    };
    for (const auto& c : cases) {
        // Cleared per case so each case sees only its own front requests.
        fronts.clear();
        EXPECT_EQ(activate(QString::fromUtf8(c.windowClass), c.title), c.found) << c.windowClass;
        if (c.found) {
            ASSERT_EQ(fronts.size(), 1u) << c.windowClass;
            EXPECT_EQ(fronts[0], windows[c.window]) << c.windowClass;
        } else {
            EXPECT_TRUE(fronts.empty()) << c.windowClass;
        }
    }
    // Asking never takes the mutex from its holder.
    EXPECT_TRUE(holder.isHeld());
    EXPECT_FALSE(NamedInstanceLock(kMutex).isHeld());
}

TEST(NamedInstanceLock, RefusesNamesThatLeaveTheFolder)
{
    SuiteFolderScope scope;
    EXPECT_FALSE(NamedInstanceLock(QStringLiteral("../Ausserhalb")).isHeld());
    EXPECT_FALSE(NamedInstanceLock(QString()).isHeld());
    EXPECT_FALSE(QFileInfo::exists(scope.base() + QLatin1String("/Ausserhalb.lock")));
}

} // namespace

#include "core/app/DispoOptions.h"

#include "core/app/WindowState.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(DispoOptions, CentralParametersSetElevenOptionsAndLeaveClosedOrders)
{
    const QSet<QString> rows{QStringLiteral("SummenFert"), QStringLiteral("LinieNiDispon")};
    const auto paramFlag = [&](const QString& key, bool def) { return rows.contains(key) || def; };

    DispoOptions current;
    current.set(DispoOption::Abgeschl, true); // ticked by hand; no central key
    const DispoOptions central = CentralDispoOptions(current, paramFlag);
    for (const DispoOptionInfo& info : DispoOptionTable()) {
        const bool expected = info.option == DispoOption::Abgeschl || info.centralDefault ||
                              info.option == DispoOption::SummenFertigung ||
                              info.option == DispoOption::LinieNichtDisponierbare;
        EXPECT_EQ(central.isOn(info.option), expected) << info.controlName;
    }
}

TEST(DispoOptions, ClosedOrdersAreNeverRemembered)
{
    DispoOptions all;
    for (const DispoOptionInfo& info : DispoOptionTable())
        all.set(info.option, true);
    const DispoOptions restored = RememberedDispoOptions(all);
    EXPECT_FALSE(restored.isOn(DispoOption::Abgeschl));
    EXPECT_TRUE(restored.isOn(DispoOption::WerkstattOhneVorAuftr));

    WindowState state;
    state.options = all;
    const std::optional<WindowState> back = DeserializeWindowState(SerializeWindowState(state));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->options.isOn(DispoOption::Abgeschl));
    EXPECT_EQ(back->options, restored);
}

TEST(WindowState, RoundTripAndDamagedValues)
{
    WindowState state;
    state.geometry = QRect(10, 20, 1300, 800);
    state.windowState = 2;
    state.dayViewTopHeight = 230;
    state.periodChoice = 4;
    state.options.set(DispoOption::Transporte, true);
    const QByteArray bytes = SerializeWindowState(state);
    EXPECT_EQ(DeserializeWindowState(bytes), state);

    EXPECT_FALSE(DeserializeWindowState(QByteArray()));
    EXPECT_FALSE(DeserializeWindowState(QByteArray("not a state")));
    EXPECT_FALSE(DeserializeWindowState(bytes.left(bytes.size() - 3)));
}

} // namespace

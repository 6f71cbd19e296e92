/*
 * Turns a WindowState into one binary value and back, and keeps it per application in QSettings.
 * The value holds a marker, a format number, the geometry, three integers and then a count of
 * name/flag pairs for the remembered options. Reading refuses anything whose marker, format or
 * stream status does not fit. SaveWindowState writes nothing while SetUserStateStored(false) is in
 * force.
 */
#include "core/app/WindowState.h"

#include <QDataStream>
#include <QIODevice>
#include <QSettings>

namespace {

constexpr quint32 kMagic = 0x564D4453; // "VMDS"
constexpr quint16 kFormat = 1;

QString SettingsKey()
{
    return QStringLiteral("Settings");
}

bool& StoredFlag()
{
    // Starts true, so the state is saved until a run turns it off.
    static bool stored = true;
    return stored;
}

} // namespace

QByteArray SerializeWindowState(const WindowState& state)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A fixed stream version keeps the byte layout the same whichever Qt build writes or reads it.
    out.setVersion(QDataStream::Qt_6_4);
    out << kMagic << kFormat << state.geometry << qint32(state.windowState) << qint32(state.dayViewTopHeight)
        << qint32(state.periodChoice);
    // Options by name, so that a later program with more options still reads this value.
    quint32 remembered = 0;
    // This count must equal the pairs the next loop writes; both loops filter on info.remembered.
    for (const DispoOptionInfo& info : DispoOptionTable())
        remembered += info.remembered ? 1 : 0;
    out << remembered;
    for (const DispoOptionInfo& info : DispoOptionTable()) {
        if (info.remembered)
            out << QString::fromLatin1(info.controlName) << state.options.isOn(info.option);
    }
    return bytes;
}

std::optional<WindowState> DeserializeWindowState(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 format = 0;
    in >> magic >> format;
    // An empty value fails the read, leaves magic at 0 and is refused here.
    if (magic != kMagic || format != kFormat)
        return std::nullopt;
    WindowState state;
    qint32 windowState = 0, dayViewTopHeight = 0, periodChoice = 0;
    quint32 count = 0;
    in >> state.geometry >> windowState >> dayViewTopHeight >> periodChoice >> count;
    // A count above 64 is taken as a damaged value rather than looping over it.
    if (in.status() != QDataStream::Ok || count > 64)
        return std::nullopt;
    state.windowState = windowState;
    state.dayViewTopHeight = dayViewTopHeight;
    state.periodChoice = periodChoice;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        bool on = false;
        in >> name >> on;
        // Unknown names are skipped; options missing from the value keep their defaults.
        for (const DispoOptionInfo& info : DispoOptionTable()) {
            if (info.remembered && name == QLatin1String(info.controlName))
                state.options.set(info.option, on);
        }
    }
    // Checked after the loop, so a value cut off inside the option list is refused whole.
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return state;
}

std::optional<WindowState> LoadWindowState(const QString& application)
{
    const QSettings settings(QStringLiteral("Talmera"), application);
    return DeserializeWindowState(settings.value(SettingsKey()).toByteArray());
}

void SetUserStateStored(bool stored)
{
    StoredFlag() = stored;
}

bool UserStateStored()
{
    return StoredFlag();
}

void SaveWindowState(const WindowState& state, const QString& application)
{
    if (!UserStateStored())
        return;
    QSettings settings(QStringLiteral("Talmera"), application);
    settings.setValue(SettingsKey(), SerializeWindowState(state));
}

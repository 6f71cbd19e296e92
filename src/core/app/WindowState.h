#pragma once

#include "core/app/DispoOptions.h"

#include <QByteArray>
#include <QRect>
#include <optional>

// The window placement and display choices remembered per desktop user, stored as one binary value
// "Settings" in the native per-user settings store (organisation "Talmera", application "VmDispo").
struct WindowState
{
    QRect geometry;            // left, top, width, height of the normal window
    int windowState = 0;       // 0 normal, 1 minimised, 2 maximised
    int dayViewTopHeight = -1; // height of panTagesanzeigerOben; -1: not stored
    int periodChoice = -1;     // index in cbBereich; -1: none chosen
    DispoOptions options;      // only the remembered options are stored

    bool operator==(const WindowState&) const = default;
};

QByteArray SerializeWindowState(const WindowState& state);
// Nothing for an empty, foreign or damaged value.
std::optional<WindowState> DeserializeWindowState(const QByteArray& bytes);

std::optional<WindowState> LoadWindowState(const QString& application = QStringLiteral("VmDispo"));
void SaveWindowState(const WindowState& state, const QString& application = QStringLiteral("VmDispo"));

// A run that must leave the user's remembered state as it found it (a picture run) turns this off; every
// writer of the user's window state, searches and layouts asks it.
void SetUserStateStored(bool stored);
bool UserStateStored();

#pragma once

#include <QString>

// True when the folder exists or could be created (with every missing parent). A failure beeps and
// warns "Der Ordner … konnte nicht angelegt werden!" through the feedback in force.
bool EnsureFolder(const QString& path);

// `name` inside `folder`, with exactly one separator between them.
QString InFolder(const QString& folder, const QString& name);

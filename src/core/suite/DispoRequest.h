#pragma once

#include <QString>

// The resting caption of this program's request button, which names its endpoint.
inline const QString kDispoRequestButton = QStringLiteral("ButtonFremdAnwendungDispo");

// Sends a request ("<article>|<from>|<to>") to the running VELMAR-Dispo of this desktop user and waits
// until it has been handled: 0 when the window shows the request, else 1 with a one-line German message
// (also the window's own, such as an article it does not know).
int SendDispoRequest(const QString& text, QString& message);

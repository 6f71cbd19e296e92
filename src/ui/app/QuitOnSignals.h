#pragma once

class QCoreApplication;

// SIGTERM, SIGINT and SIGHUP (a session that ends, Ctrl+C in a terminal) end the event loop as closing
// the window would, so that everything the window leaves behind on closing (its request endpoint's
// socket file first) is cleaned up.
void QuitOnSignals(QCoreApplication& app);

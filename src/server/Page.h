#pragma once

namespace httplib {
class Server;
}

// The web page at "/": its files are built into the program, and it loads nothing from elsewhere.
void AddPageRoutes(httplib::Server& server);

#pragma once

class Router;

// The web page at "/": its files are built into the program, and it loads nothing from elsewhere.
void AddPageRoutes(Router& router);

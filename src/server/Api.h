#pragma once

#include "core/app/Session.h"

class LoginThrottle;
class Router;
class LoginTokens;

// What every request's handler shares: the installation as read at start, the logins.
struct ApiContext
{
    Session base;
    LoginTokens* tokens = nullptr;
    LoginThrottle* throttle = nullptr;
    int replicaLagLimit = 0; // seconds a replica may lag before health says 503; 0: no replica
};

// The JSON endpoints under /api/v1: health and login without a token, the rest with one. Each answer of a
// command is what vmdispo-cli writes with --format json for the same arguments; a refusal is
// {"error": "<the CLI's line>"} with the status that says why.
void AddApiRoutes(Router& router, const ApiContext& context);

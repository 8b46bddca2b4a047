#pragma once

namespace dbase {
class Session;
}

// The one engine session of the program, made at first use; every dataset runs its statements
// on it.
dbase::Session& defaultSession();

/*
 * Hands out one function-local static session, constructed on the first call.
 */
#include "DefaultSession.h"

#include "dbase/Session.h"

dbase::Session& defaultSession() {
    static dbase::Session session;
    return session;
}

#pragma once

#include <stdexcept>
#include <string>

// The platform's error classes. Messages are French, in UTF-8; the application's error box
// shows them followed by a full stop.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// A text that is not the number asked for.
class EConvertError : public Exception {
    using Exception::Exception;
};

// Anything the database engine or a dataset refuses.
class EDatabaseError : public Exception {
    using Exception::Exception;
};

// A failed operation on a file, the printer's text file included.
class EInOutError : public Exception {
    using Exception::Exception;
};

// A printer that cannot be opened or used.
class EPrinter : public Exception {
    using Exception::Exception;
};

// An operation the component's state does not allow.
class EInvalidOperation : public Exception {
    using Exception::Exception;
};

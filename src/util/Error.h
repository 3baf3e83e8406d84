#pragma once

#include <QString>
#include <stdexcept>

namespace kvbzu {

// An error whose message is meant for the user, in the system's own words.
// Raised by the core and shown at the window or command-line boundary.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace kvbzu

#pragma once

// Errors inside a window event. The program reports a failed step of an event
// (start-up, opening a project, a button) in an error box and skips the rest
// of that event, as the component library did. Code deep inside an event
// throws formkit::Error (or lets a std::exception through); the event's entry
// point runs its body through guarded(), which catches, shows the message
// through the dialog service and returns. Nothing escapes into Qt's event loop.

#include <QString>

#include <exception>
#include <functional>
#include <string>

namespace formkit {

class Error : public std::exception
{
public:
    explicit Error(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toStdString())
    {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.c_str(); }

private:
    QString m_message;
    std::string m_utf8;
};

// A text that does not hold a number, or a colour that is not hexadecimal.
class ConversionError : public Error
{
public:
    using Error::Error;
};

// Runs body; an exception ends it and is shown in an error box.
// Returns true when body ran to its end.
bool guarded(const std::function<void()> &body);

// For impossible states: logs file and line, then runs the recovery action.
#define FORMKIT_ASSERT(cond, action)                                                               \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            ::formkit::reportAssert(#cond, __FILE__, __LINE__);                                    \
            action;                                                                                \
        }                                                                                          \
    } while (false)

void reportAssert(const char *condition, const char *file, int line);

} // namespace formkit

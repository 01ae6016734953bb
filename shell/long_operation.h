#pragma once

// While generation or project opening runs, the event loop keeps turning (the
// progress bar moves), so the author could click a command that closes or
// replaces the editor whose code is still on the stack. A LongOperation in
// scope switches those commands off; the main window listens.

#include <functional>

namespace shell {

class LongOperation
{
public:
    LongOperation();
    ~LongOperation();
    LongOperation(const LongOperation &) = delete;
    LongOperation &operator=(const LongOperation &) = delete;

    static bool running();
    // Called with true when the first operation starts and false when the last ends.
    static void setListener(std::function<void(bool running)> listener);
};

} // namespace shell

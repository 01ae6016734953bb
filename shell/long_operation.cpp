/*
 * Counts nested LongOperation objects in one file-wide depth and calls the single listener only
 * when that count leaves zero or returns to it, so inner operations pass unannounced.
 */
#include "long_operation.h"

namespace shell {

namespace {
int depth = 0;
std::function<void(bool)> &listener()
{
    static std::function<void(bool)> callback;
    return callback;
}
} // namespace

LongOperation::LongOperation()
{
    if (depth++ == 0 && listener())
        listener()(true);
}

LongOperation::~LongOperation()
{
    if (--depth == 0 && listener())
        listener()(false);
}

bool LongOperation::running()
{
    return depth > 0;
}

void LongOperation::setListener(std::function<void(bool)> callback)
{
    listener() = std::move(callback);
}

} // namespace shell

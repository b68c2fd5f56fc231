/*
 * Sends plain messages and runtime errors to whichever hook is installed, or to standard error
 * when none is. Each hook lives in a function-local static, so it is built on first use whatever
 * the order of static initialisation. RunHandler turns a caught error into an error box.
 */
#include "Messages.h"

#include "Runtime.h"

#include <cstdio>
#include <new>
#include <utility>

namespace {

TMessageHook& MessageHook()
{
    static TMessageHook hook;
    return hook;
}

TErrorBoxHook& ErrorHook()
{
    static TErrorBoxHook hook;
    return hook;
}

} // namespace

void ShowMessage(const std::string& text)
{
    if (MessageHook())
        MessageHook()(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

TMessageHook SetShowMessageHook(TMessageHook hook)
{
    return std::exchange(MessageHook(), std::move(hook));
}

void ShowErrorBox(const ERuntimeError& error)
{
    if (ErrorHook())
        ErrorHook()(error);
    else
        std::fprintf(stderr, "Error: %s\n", error.what());
}

TErrorBoxHook SetErrorBoxHook(TErrorBoxHook hook)
{
    return std::exchange(ErrorHook(), std::move(hook));
}

bool RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const ERuntimeError& error) {
        ShowErrorBox(error);
    } catch (const std::bad_alloc&) {
        // A failed allocation is shown as EOutOfMemory; exceptions of any other type are not
        // caught here and leave RunHandler.
        ShowErrorBox(EOutOfMemory());
    }
    return false;
}

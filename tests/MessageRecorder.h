#pragma once
// Records what the message box would have shown, and each error of the error box as its words
// and path run together (what()), for the life of the object.

#include "Messages.h"
#include "Runtime.h"

#include <string>
#include <vector>

class MessageRecorder {
public:
    MessageRecorder()
        : m_previousMessage(SetShowMessageHook([this](const std::string& text) { Messages.push_back(text); })),
          m_previousError(SetErrorBoxHook([this](const ERuntimeError& error) { Errors.push_back(error.what()); }))
    {
    }
    ~MessageRecorder()
    {
        SetShowMessageHook(m_previousMessage);
        SetErrorBoxHook(m_previousError);
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<std::string> Messages;
    std::vector<std::string> Errors;

private:
    TMessageHook m_previousMessage;
    TErrorBoxHook m_previousError;
};

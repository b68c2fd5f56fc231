#pragma once
// Sends the error box through the programs' own boxes to a fake seam, for the life of the object,
// and records each error box's text as the user reads it: where MessageRecorder keeps the
// runtime's words, this keeps what the box shows.

#include "FakePlatformSeam.h"
#include "Messages.h"

#include <QString>

#include <vector>

class ShownErrorBoxes : public FakePlatformSeam {
public:
    ShownErrorBoxes() : m_previousMessage(SetShowMessageHook({})), m_previousError(SetErrorBoxHook({}))
    {
        InstallMessageBoxes();
    }
    ~ShownErrorBoxes() override
    {
        SetShowMessageHook(m_previousMessage);
        SetErrorBoxHook(m_previousError);
    }
    ShownErrorBoxes(const ShownErrorBoxes&) = delete;
    ShownErrorBoxes& operator=(const ShownErrorBoxes&) = delete;

    void ErrorBox(const QString& text) override { Texts.push_back(text); }

    std::vector<QString> Texts;

private:
    TMessageHook m_previousMessage;
    TErrorBoxHook m_previousError;
};

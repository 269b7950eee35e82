#pragma once
// The platform's hooks and sinks held for one test. While the holder lives, messages,
// opened targets, exits and trace lines are recorded instead of shown, opened, ended
// or printed, and a test may put its own hook in place of any of them; when it goes,
// every hook is put back as the holder found it, however often it was replaced, so
// that no hook outlives the test whose objects it points into.

#include "platform/CDialog.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "platform/Trace.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

class PlatformHooks {
public:
    PlatformHooks()
    {
        m_oldMessageSink = platform::SetMessageSink([this](QWidget*, const std::string& text) {
            messages.push_back(text);
            events.push_back("message: " + text);
        });
        m_oldShellOpen = platform::SetShellOpenHook([this](const std::string& target) {
            opened.push_back(target);
            events.push_back("open: " + target);
            return true;
        });
        m_oldExitProcess = platform::SetExitProcessHook(
            [this](int code) { events.push_back("exit: " + std::to_string(code)); });
        // The animation thread traces too.
        m_oldTraceSink = platform::SetTraceSink([this](const std::string& line) {
            const std::lock_guard lock(m_traceMutex);
            m_traces.push_back(line);
        });
        m_oldModal = platform::SetModalHook({});
    }

    ~PlatformHooks()
    {
        platform::SetModalHook(std::move(m_oldModal));
        platform::SetTraceSink(std::move(m_oldTraceSink));
        platform::SetExitProcessHook(std::move(m_oldExitProcess));
        platform::SetShellOpenHook(std::move(m_oldShellOpen));
        platform::SetMessageSink(std::move(m_oldMessageSink));
    }

    PlatformHooks(const PlatformHooks&) = delete;
    PlatformHooks& operator=(const PlatformHooks&) = delete;

    // In place of the recorder, or of the dialogs' own modal loop, until the holder goes.
    void ReplaceMessageSink(platform::MessageSink sink) { platform::SetMessageSink(std::move(sink)); }
    void ReplaceShellOpen(platform::ShellOpenHook hook) { platform::SetShellOpenHook(std::move(hook)); }
    void ReplaceExitProcess(platform::ExitProcessHook hook) { platform::SetExitProcessHook(std::move(hook)); }
    void ReplaceModal(platform::ModalHook hook) { platform::SetModalHook(std::move(hook)); }

    // The trace lines recorded since the last call.
    std::vector<std::string> TakeTraces()
    {
        const std::lock_guard lock(m_traceMutex);
        return std::exchange(m_traces, {});
    }

    std::vector<std::string> messages;  // the texts shown
    std::vector<std::string> opened;    // the targets opened, each answered as opened
    // The messages, opened targets and exit codes together, in the order they came:
    // "message: TEXT", "open: TARGET", "exit: CODE".
    std::vector<std::string> events;

private:
    platform::MessageSink m_oldMessageSink;
    platform::ShellOpenHook m_oldShellOpen;
    platform::ExitProcessHook m_oldExitProcess;
    platform::TraceSink m_oldTraceSink;
    platform::ModalHook m_oldModal;
    std::mutex m_traceMutex;
    std::vector<std::string> m_traces;
};

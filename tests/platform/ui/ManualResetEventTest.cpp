/*
 * Checks that a manual-reset event stays signalled after Set until Reset, so waiting does not
 * clear it, and that WaitFor reports whether the event was signalled within its timeout. One test
 * runs a table of Set and Reset sequences, each on a fresh event. The other has three threads wait
 * at once, two with a timeout and one without, and expects a single Set to release them all.
 */
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

using namespace std::chrono_literals;

namespace {

TEST(ManualResetEvent, WaitSeesTheStateLeftBySetAndReset)
{
    const struct {
        const char* name;
        std::function<void(platform::ManualResetEvent&)> prepare;
        bool signalled;
    } rows[] = {
        {"never set: times out", [](platform::ManualResetEvent&) {}, false},
        {"set: stays set for every wait", [](platform::ManualResetEvent& e) { e.Set(); e.WaitFor(0ms); }, true},
        {"set twice", [](platform::ManualResetEvent& e) { e.Set(); e.Set(); }, true},
        {"set then reset", [](platform::ManualResetEvent& e) { e.Set(); e.Reset(); }, false},
        {"reset then set", [](platform::ManualResetEvent& e) { e.Reset(); e.Set(); }, true},
    };
    for (const auto& row : rows) {
        platform::ManualResetEvent event;
        row.prepare(event);
        // A signalled event returns at once, so its generous 30 s never elapses; the unsignalled
        // rows wait 20 ms and expect false.
        EXPECT_EQ(event.WaitFor(row.signalled ? 30s : 20ms), row.signalled) << row.name;
    }
}

TEST(ManualResetEvent, SetWakesEveryWaitingThread)
{
    platform::ManualResetEvent event;
    auto first = std::async(std::launch::async, [&event] { return event.WaitFor(30s); });
    auto second = std::async(std::launch::async, [&event] { return event.WaitFor(30s); });
    auto unbounded = std::async(std::launch::async, [&event] { event.Wait(); });
    // Set may run before or after the threads begin to wait; either way every wait must find the
    // event set.
    event.Set();
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
    // An unbounded wait left blocked would keep this get, and the whole test, waiting.
    unbounded.get();
}

} // namespace

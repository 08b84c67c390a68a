// SPDX-License-Identifier: GPL-3.0-or-later
// Linked, under the sanitizers, into the tests that run the batch tool and
// wait for it.  Waiting makes Qt keep GLib's per-thread data in the test's
// own thread-local storage, and LeakSanitizer's exit check crashes walking
// that storage (a fault of the checker).  Leaving thread-local storage out
// of the check avoids the crash; the blocks that libraries keep only there
// (GLib's, and the print system's in the window tests) then seem lost, and
// are not reported.  The tool itself, the program under test, is checked in
// full up to the moment it loads Qt.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0:print_suppressions=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n"
           "leak:libcups.so\n";
}

// The launcher is a window or nothing. Without a display Qt aborts with advice
// to reinstall, which is wrong: say in one line what is missing and fail.
#pragma once

// True when Qt has a display to connect to (an X or Wayland display, or a
// platform chosen explicitly).
bool HasGraphicalSession();

// Until GraphicalSessionReached() (right after the application object is
// made), turns Qt's fatal start-up error (a
// display that is named but cannot be reached) into the same one-line message
// and a failing exit status instead of an abort.
void ExpectGraphicalSession();
void GraphicalSessionReached();

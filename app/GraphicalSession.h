// The launcher is a window or nothing. Without a display Qt aborts with advice
// to reinstall, which is wrong: say in one line what is missing and fail.
#pragma once

// True when Qt has a display to connect to (an X or Wayland display, or a
// platform chosen explicitly).
bool HasGraphicalSession();

// Brackets the making of the application object (GraphicalSessionReached()
// right after it). Meanwhile Qt's fatal start-up error (a display that is
// named but cannot be reached) becomes the same one-line message and a failing
// exit status instead of an abort, and Qt's start-up works on a copy of the
// environment: what it changes there never reaches the editor, and it makes
// no runtime folder (see GraphicalSession.cpp).
void ExpectGraphicalSession();
void GraphicalSessionReached();

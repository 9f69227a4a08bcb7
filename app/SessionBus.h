// With no session bus address (unset or empty), libdbus "autolaunches" a bus the
// first time Qt's accessibility bridge asks for one: it runs dbus-launch (looked
// up along PATH when it is not installed), which starts a dbus-daemon that
// outlives us. The launcher starts no program but the editor, so in that case
// the bridge is told there is no bus, and the editor still gets our environment
// as it stands. Where a bus is set, nothing changes and screen readers are
// reached as usual.
#pragma once

// Call once, right after the application object is made.
void ConnectAccessibilityWithoutAutolaunch();

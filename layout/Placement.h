// Where a window goes on its screen, the same for both front-ends: its client
// area centred on the work area (the screen less task bars and docks), then
// moved so that its frame stays on the work area. A window larger than the
// work area keeps its top-left corner, and with it the title bar, on screen:
// that is the edge the user needs to move it.
#pragma once

#include <algorithm>

namespace layout {

struct Rect {
    int left, top, width, height;
};

// The frame's thickness on each side of the client area (0 where unknown).
struct FrameMargins {
    int left, top, right, bottom;
};

struct Point {
    int x, y;
};

// Along one axis: the client's start, centred, then kept inside the area
// (the far edge first, so that the near edge wins when both cannot fit).
constexpr int PlaceAlong(int areaStart, int areaLength, int clientLength, int nearMargin, int farMargin)
{
    const int centred = areaStart + (areaLength - clientLength) / 2;
    const int farthest = areaStart + areaLength - farMargin - clientLength;
    return std::max(std::min(centred, farthest), areaStart + nearMargin);
}

// The client area's top-left corner for a client of clientWidth x clientHeight
// inside `frame` on `workArea`.
constexpr Point PlaceOnWorkArea(int clientWidth, int clientHeight, FrameMargins frame, Rect workArea)
{
    return {PlaceAlong(workArea.left, workArea.width, clientWidth, frame.left, frame.right),
            PlaceAlong(workArea.top, workArea.height, clientHeight, frame.top, frame.bottom)};
}

}  // namespace layout

// The skin's push-button faces, drawn at build time by Qt's style-sheet
// engine from skin/button.qss (see ButtonFacesToSource.cpp), so that a window
// whose only skinned controls are buttons never starts that engine.
#pragma once

#include <cstdint>

struct ButtonFaceSet {
    // Bits of a state's index.
    enum State { Enabled = 1, Hovered = 2, Focused = 4, Pressed = 8, StateCount = 16 };

    struct Margins {
        int left, top, right, bottom;
    };
    struct Face {
        // (2 * edge + 1) x height 0xffRRGGBB words, row by row: the left
        // edge, the one middle column that repeats across, the right edge.
        const std::uint32_t* pixels;
        Margins contents;  // the label's box, inside the button's
        Margins focus;     // the focus frame's box
    };

    // Where the button stands in its window and how tall it is, in device
    // pixels at a scale factor of 1: the gradient's rounding depends on the row.
    int left, top, height;
    std::uint32_t backdrop;  // 0xRRGGBB the faces were drawn over
    int edge;
    int extraWidth, extraHeight;  // the size a label of a given size needs, less that label's size
    Face faces[StateCount];
};

// The faces of a button standing there in its window, that tall, over that
// colour; nullptr when none were built.
const ButtonFaceSet* FindButtonFaces(int left, int top, int height, std::uint32_t backdrop);

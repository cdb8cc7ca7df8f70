#ifndef GLIDE_VIEWER_WINDOW_SETTINGS_H
#define GLIDE_VIEWER_WINDOW_SETTINGS_H

// What the windows of both programs share: where a window opens, its size,
// and the colour in which the planned path is drawn.

// The window's top left corner on the screen and its size, in pixels.
constexpr int window_x = 50;
constexpr int window_y = 50;
constexpr int window_width = 720;
constexpr int window_height = 576;

// The planned path's colour: red, green and blue from 0 to 1.
struct Path_colour {
  float red, green, blue;
};
constexpr Path_colour path_colour = {0.0f, 0.5f, 1.0f};

#endif

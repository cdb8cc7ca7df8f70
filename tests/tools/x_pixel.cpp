// Reads pixel colours of an X screen, for tests of program windows.
//
//   x_pixel DISPLAY x y [x y ...]     prints "r g b" (0..255) per root point
//   x_pixel DISPLAY --ppm FILE        writes the whole screen as a binary PPM
//   x_pixel DISPLAY --wait TITLE SECONDS
//                                     waits until a viewable top-level window
//                                     of that title exists; prints its client
//                                     area as "x y width height" in root
//                                     coordinates
//
// Exit codes: 0 done, 1 timeout or a point off the screen, 2 bad use or no
// display.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each channel is scaled to 0..255 by channel.
struct Rgb {
  unsigned r, g, b;
};

// The 8-bit value of one channel of a pixel under `mask`.
unsigned channel(unsigned long pixel, unsigned long mask) {
  // A zero mask would make the shift search below run without end, so it yields 0.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long top = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  // Example: for mask 0xF800 the shift is 11 and top is 31. A value of 31 gives 255, and a value
  // of 16 gives 4080 / 31 = 131.
  return static_cast<unsigned>(value * 255 / top);
}

class Screen_image {
public:
  // The whole root window is grabbed once here; every later at call reads this snapshot, so
  // anything drawn afterwards is not seen.
  explicit Screen_image(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    width_ = attributes.width;
    height_ = attributes.height;
    // A failed grab leaves image_ null, which valid reports and the destructor skips.
    image_ = XGetImage(display, root, 0, 0, width_, height_, AllPlanes,
                       ZPixmap);
  }
  ~Screen_image() {
    if (image_) XDestroyImage(image_);
  }
  // Copying is disabled because the destructor frees image_, and a copy would free it a second
  // time.
  Screen_image(const Screen_image&) = delete;
  Screen_image& operator=(const Screen_image&) = delete;

  bool valid() const { return image_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The caller keeps x and y within width and height; no bound is checked here.
  Rgb at(int x, int y) const {
    const unsigned long pixel = XGetPixel(image_, x, y);
    return {channel(pixel, image_->red_mask), channel(pixel, image_->green_mask),
            channel(pixel, image_->blue_mask)};
  }

private:
  XImage* image_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

int print_points(Display* display, int count, char** coordinates) {
  // count is the number of arguments after the display name, so an odd count leaves a coordinate
  // without its partner.
  if (count % 2 != 0) {
    std::cerr << "x_pixel: coordinates come in pairs" << std::endl;
    return 2;
  }
  Screen_image screen(display);
  if (!screen.valid()) {
    std::cerr << "x_pixel: cannot read the screen" << std::endl;
    return 2;
  }
  int status = 0;
  for (int i = 0; i < count; i += 2) {
    char* end_x = nullptr;
    char* end_y = nullptr;
    const long x = std::strtol(coordinates[i], &end_x, 10);
    const long y = std::strtol(coordinates[i + 1], &end_y, 10);
    // strtol stops at the first character that is not part of a number, so trailing text such as
    // "12px" is rejected.
    if (*end_x != '\0' || *end_y != '\0') {
      std::cerr << "x_pixel: not a pixel position: " << coordinates[i] << " "
                << coordinates[i + 1] << std::endl;
      return 2;
    }
    // An off-screen point does not stop the loop: the remaining points are still printed, and the
    // exit code becomes 1.
    if (x < 0 || y < 0 || x >= screen.width() || y >= screen.height()) {
      std::cout << "off-screen" << std::endl;
      status = 1;
      continue;
    }
    const Rgb c = screen.at(static_cast<int>(x), static_cast<int>(y));
    std::cout << c.r << " " << c.g << " " << c.b << std::endl;
  }
  return status;
}

int write_ppm(Display* display, const char* file) {
  Screen_image screen(display);
  if (!screen.valid()) {
    std::cerr << "x_pixel: cannot read the screen" << std::endl;
    return 2;
  }
  std::ofstream out(file, std::ios::binary);
  if (!out) {
    std::cerr << "x_pixel: cannot write " << file << std::endl;
    return 2;
  }
  // The header gives the magic number, width, height and the maximum of 255; raw RGB bytes follow,
  // row by row from the top.
  out << "P6\n" << screen.width() << " " << screen.height() << "\n255\n";
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      const Rgb c = screen.at(x, y);
      out.put(static_cast<char>(c.r));
      out.put(static_cast<char>(c.g));
      out.put(static_cast<char>(c.b));
    }
  // The stream state after all the writes decides between success and 2.
  return out ? 0 : 2;
}

// A viewable top-level window (a child of the root, or of a frame that is
// one) whose name is `title`.
bool find_window(Display* display, Window parent, const std::string& title,
                 int depth, Window& found) {
  Window root_return, parent_return;
  Window* children = nullptr;
  unsigned count = 0;
  // A failed tree query means nothing is found below this window.
  if (!XQueryTree(display, parent, &root_return, &parent_return, &children,
                  &count))
    return false;
  bool result = false;
  // The loop stops at the first match, so found is never overwritten by a later window.
  for (unsigned i = 0; i < count && !result; ++i) {
    XWindowAttributes attributes;
    // A window that is not viewable is skipped together with all its descendants.
    if (!XGetWindowAttributes(display, children[i], &attributes) ||
        attributes.map_state != IsViewable)
      continue;
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      result = title == name;
      XFree(name);
      if (result) found = children[i];
    }
    // Called with depth 2 from the root, the search reaches the root's children, grandchildren and
    // great-grandchildren.
    if (!result && depth > 0)
      result = find_window(display, children[i], title, depth - 1, found);
  }
  if (children) XFree(children);
  return result;
}

int wait_for_window(Display* display, const char* title, const char* seconds) {
  // A non-numeric argument gives 0, which allows exactly one search.
  const double limit = std::atof(seconds);
  const auto start = std::chrono::steady_clock::now();
  const Window root = DefaultRootWindow(display);
  for (;;) {
    Window window;
    if (find_window(display, root, title, 2, window)) {
      XWindowAttributes attributes;
      XGetWindowAttributes(display, window, &attributes);
      int x = 0, y = 0;
      Window child;
      // Translating the window's origin into root coordinates gives the client area's position
      // even when a frame surrounds it.
      XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
      std::cout << x << " " << y << " " << attributes.width << " "
                << attributes.height << std::endl;
      return 0;
    }
    const std::chrono::duration<double> waited =
        std::chrono::steady_clock::now() - start;
    // The limit is checked only after a search, so at least one search happens even with 0
    // seconds.
    if (waited.count() >= limit) {
      std::cerr << "x_pixel: no window \"" << title << "\" after " << limit
                << " s" << std::endl;
      return 1;
    }
    // The window search repeats about ten times a second until it succeeds or the limit passes.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: x_pixel DISPLAY x y [x y ...] | DISPLAY --ppm FILE | "
                 "DISPLAY --wait TITLE SECONDS"
              << std::endl;
    return 2;
  }
  Display* display = XOpenDisplay(argv[1]);
  if (!display) {
    std::cerr << "x_pixel: cannot open display " << argv[1] << std::endl;
    return 2;
  }
  int status;
  // The modes need their exact argument counts; any other use falls through to print_points, which
  // rejects it as unpaired or not a position.
  if (std::strcmp(argv[2], "--ppm") == 0 && argc == 4)
    status = write_ppm(display, argv[3]);
  else if (std::strcmp(argv[2], "--wait") == 0 && argc == 5)
    status = wait_for_window(display, argv[3], argv[4]);
  else
    status = print_points(display, argc - 2, argv + 2);
  // The display is closed on every path once it has been opened.
  XCloseDisplay(display);
  return status;
}

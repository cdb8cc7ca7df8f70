#ifndef GLIDE_VIEWER_GL_CALLS_H
#define GLIDE_VIEWER_GL_CALLS_H

// The four immediate-mode calls through which every drawable paints. They go
// to OpenGL unless a test installs a recorder in their place.
struct Gl_calls {
  void (*begin)(unsigned mode);
  void (*color)(float r, float g, float b);
  void (*vertex)(float x, float y);
  void (*end)();
};

// The calls in use; OpenGL's by default.
const Gl_calls& gl_calls();
// Replaces the calls (tests only); returns the previous ones.
Gl_calls set_gl_calls(const Gl_calls& calls);

#endif

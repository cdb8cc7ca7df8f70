#ifndef GLIDE_TESTS_SUPPORT_GL_RECORDER_H
#define GLIDE_TESTS_SUPPORT_GL_RECORDER_H

#include "viewer/gl_calls.h"

#include <vector>

// One glBegin ... glEnd pair as the drawables sent it.
struct Gl_primitive {
  struct Colour {
    float r, g, b;
  };
  struct Vertex {
    float x, y;
  };
  unsigned mode = 0;
  std::vector<Colour> colours;   // every colour call inside the pair
  bool colour_before_vertices = false;  // a colour came before any vertex
  std::vector<Vertex> vertices;
};

// While alive, records the drawables' GL calls instead of sending them to
// OpenGL. Calls outside a glBegin/glEnd pair, or a pair left open, are
// counted as misuse.
class Gl_recorder {
public:
  Gl_recorder();
  ~Gl_recorder();
  Gl_recorder(const Gl_recorder&) = delete;
  Gl_recorder& operator=(const Gl_recorder&) = delete;

  const std::vector<Gl_primitive>& primitives() const;
  // Calls that broke the begin/end pairing; zero for correct drawing.
  int misuse() const;
  void clear();

private:
  Gl_calls previous;
};

#endif

/*
 * Redirects the drawing calls into file-level state while a Gl_recorder lives. A begin call opens
 * a primitive, colour and vertex calls fill the last one, and end closes it. That state is shared
 * by every recorder. The destructor restores the calls that were set before.
 */
#include "tests/support/gl_recorder.h"

namespace {

std::vector<Gl_primitive> recorded;
bool inside = false;
int misused = 0;

void record_begin(unsigned mode) {
  // A begin inside an open pair counts once and still starts a new primitive.
  if (inside) ++misused;
  inside = true;
  recorded.emplace_back();
  recorded.back().mode = mode;
}

void record_color(float r, float g, float b) {
  if (!inside) {
    ++misused;
    return;
  }
  Gl_primitive& p = recorded.back();
  if (p.vertices.empty()) p.colour_before_vertices = true;
  p.colours.push_back({r, g, b});
}

void record_vertex(float x, float y) {
  if (!inside) {
    ++misused;
    return;
  }
  recorded.back().vertices.push_back({x, y});
}

void record_end() {
  if (!inside) ++misused;
  inside = false;
}

}  // namespace

Gl_recorder::Gl_recorder()
    : previous(set_gl_calls(
          Gl_calls{record_begin, record_color, record_vertex, record_end})) {
  clear();
}

Gl_recorder::~Gl_recorder() { set_gl_calls(previous); }

const std::vector<Gl_primitive>& Gl_recorder::primitives() const {
  return recorded;
}

// A pair still open when this is asked counts as one more misuse.
int Gl_recorder::misuse() const { return misused + (inside ? 1 : 0); }

void Gl_recorder::clear() {
  recorded.clear();
  inside = false;
  misused = 0;
}

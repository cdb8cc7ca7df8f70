/*
 * Holds the one table of function pointers through which drawables reach OpenGL; set_gl_calls
 * swaps in a whole new table and hands back the old one for restoring.
 */
#include "viewer/gl_calls.h"

#include <GL/gl.h>

namespace {

void gl_begin(unsigned mode) { glBegin(static_cast<GLenum>(mode)); }
void gl_color(float r, float g, float b) { glColor3f(r, g, b); }
void gl_vertex(float x, float y) { glVertex2f(x, y); }
void gl_end() { glEnd(); }

Gl_calls current_calls = {gl_begin, gl_color, gl_vertex, gl_end};

}  // namespace

const Gl_calls& gl_calls() { return current_calls; }

Gl_calls set_gl_calls(const Gl_calls& calls) {
  Gl_calls previous = current_calls;
  current_calls = calls;
  return previous;
}

#pragma once

#include <string>

#include "engine/render/gl/Gl.h"

namespace eng::gl {

// True when the current context is OpenGL ES (the shaders then get the ES header).
bool isEs();

// Compiles and links a program from one shared body per stage: the version line
// ("#version 330 core" or "#version 300 es" with default precisions) is put in front,
// so each shader is valid GLSL 3.30 and GLSL ES 3.00 alike. Returns 0 and fills
// `error` on failure.
GLuint buildProgram(const char* vertexBody, const char* fragmentBody, std::string& error);

}  // namespace eng::gl

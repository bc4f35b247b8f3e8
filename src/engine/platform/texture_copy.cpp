#include "engine/platform/texture_copy.h"

#include <string_view>

#include <SDL_opengl.h>

namespace tavrin {
namespace {

// What is called of OpenGL, found once: the one context is SDL's renderer's.
struct Gl {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
  void(APIENTRY* enable)(GLenum) = nullptr;
  void(APIENTRY* disable)(GLenum) = nullptr;
  void(APIENTRY* texImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                             const void*) = nullptr;

  bool Complete() const {
    return genFramebuffers && deleteFramebuffers && bindFramebuffer && framebufferTexture2D &&
           checkFramebufferStatus && blitFramebuffer && getIntegerv && isEnabled && enable && disable &&
           texImage2D;
  }
};

template <class Function>
void Find(Function& function, const char* name) {
  function = reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

Gl FindGl() {
  Gl gl;
  Find(gl.genFramebuffers, "glGenFramebuffers");
  Find(gl.deleteFramebuffers, "glDeleteFramebuffers");
  Find(gl.bindFramebuffer, "glBindFramebuffer");
  Find(gl.framebufferTexture2D, "glFramebufferTexture2D");
  Find(gl.checkFramebufferStatus, "glCheckFramebufferStatus");
  Find(gl.blitFramebuffer, "glBlitFramebuffer");
  Find(gl.getIntegerv, "glGetIntegerv");
  Find(gl.isEnabled, "glIsEnabled");
  Find(gl.enable, "glEnable");
  Find(gl.disable, "glDisable");
  Find(gl.texImage2D, "glTexImage2D");
  return gl;
}

Gl& TheGl() {
  static Gl gl = FindGl();
  return gl;
}

bool DrawsWithOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Not SDL's other renderers on OpenGL: they keep textures in formats of their own.
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         SDL_GL_GetCurrentContext();
}

}  // namespace

TextureCopy::TextureCopy(SDL_Renderer* renderer) : renderer_(renderer) {
  // Under X every name is found, whether or not the driver can do what it names.
  if (!DrawsWithOpenGl(renderer) || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
  const Gl& gl = TheGl();
  if (!gl.Complete()) return;
  gl.genFramebuffers(1, &framebuffer_);
  works_ = framebuffer_ != 0;
}

TextureCopy::~TextureCopy() {
  if (framebuffer_ != 0) TheGl().deleteFramebuffers(1, &framebuffer_);
}

unsigned TextureCopy::NameOf(SDL_Texture* texture) const {
  float across = 0, down = 0;
  if (SDL_GL_BindTexture(texture, &across, &down) != 0) return 0;
  GLint name = 0;
  // A texture whose coordinates do not run from 0 to 1 is not an ordinary two-dimensional one.
  if (across == 1 && down == 1) TheGl().getIntegerv(GL_TEXTURE_BINDING_2D, &name);
  SDL_GL_UnbindTexture(texture);
  return static_cast<unsigned>(name);
}

bool TextureCopy::Prepare(SDL_Texture* texture) {
  int width = 0, height = 0;
  if (!works_ || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
  float across = 0, down = 0;
  if (SDL_GL_BindTexture(texture, &across, &down) != 0) return false;
  // SDL asks OpenGL for eight bits a channel, which Mesa keeps red first while the window keeps blue first,
  // so that every copy between the two would reorder each pixel. Asked for no particular size, OpenGL keeps
  // the order in which the pixels are given, and SDL gives them blue first. The texture is new and empty.
  const bool ordinary = across == 1 && down == 1;
  if (ordinary)
    TheGl().texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  SDL_GL_UnbindTexture(texture);
  return ordinary;
}

bool TextureCopy::Copy(SDL_Texture* from, std::span<const SDL_Rect> areas) {
  if (!works_ || areas.empty()) return false;
  const unsigned name = NameOf(from);
  int height = 0;
  if (name == 0 || SDL_QueryTexture(from, nullptr, nullptr, nullptr, &height) != 0) return false;
  // What SDL has been asked to draw so far comes first.
  SDL_RenderFlush(renderer_);
  const Gl& gl = TheGl();
  GLint reading = 0;
  gl.getIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  gl.bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  gl.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
  const bool complete = gl.checkFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // SDL's clipping is left on between its draws, and it would cut the copies.
    const bool scissored = gl.isEnabled(GL_SCISSOR_TEST);
    if (scissored) gl.disable(GL_SCISSOR_TEST);
    // SDL draws into a texture with its top at OpenGL's bottom, and into the window the other way up.
    const bool intoWindow = SDL_GetRenderTarget(renderer_) == nullptr;
    for (const SDL_Rect& area : areas) {
      const GLint top = intoWindow ? height - area.y : area.y;
      const GLint bottom = intoWindow ? height - area.y - area.h : area.y + area.h;
      gl.blitFramebuffer(area.x, area.y, area.x + area.w, area.y + area.h, area.x, top, area.x + area.w,
                         bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (scissored) gl.enable(GL_SCISSOR_TEST);
  }
  gl.framebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  gl.bindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  return complete;
}

}  // namespace tavrin

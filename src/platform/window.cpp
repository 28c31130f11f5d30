/*
 * Opens the SDL window, draws the last canvas with an overlay on top, and turns SDL events into
 * presses, moves and releases of one pointer. Video must start before a window or renderer exists,
 * so it is the first member of the window. Events go from poll, or straight through handle, to
 * press, move and release. These share first_pointer_: the finger or mouse that went down first
 * holds it until its release, and the others are dropped meanwhile.
 */
#include "platform/window.h"

#include <SDL_image.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include "platform/folders.h"
#include "platform/late_library.h"

namespace quibbins {
namespace {

LOAD_LATE(kImageLibrary, IMG_Load_RW);

SDL_Window* open_window() {
  constexpr int kTenthsOfDesktop = 9;  // Leaves room for the title bar.
  // This size stands in when SDL cannot tell the bounds of the desktop.
  SDL_Rect desktop{0, 0, 600, 1067};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const SDL_Rect fit = letterbox(desktop.w * kTenthsOfDesktop / 10, desktop.h * kTenthsOfDesktop / 10);
  // Whole units keep the sides at exactly 9 to 16. For a desktop of 600 by 1067, nine tenths is
  // 540 by 960, the unit is 60 and the window 540 by 960.
  const int unit = std::max(1, fit.h / 16);

  // Asking for OpenGL now spares SDL from closing the window and opening another for its renderer.
  for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window =
        SDL_CreateWindow("Quibbins", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * unit, 16 * unit,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | drawing);
    // The second pass does without OpenGL, so it is an error only when both attempts fail.
    if (window != nullptr) return window;
  }
  fail_in_sdl("cannot open a window");
}

// SDL tries the names from left to right. X11 comes first even under Wayland; left_press_in can
// only read X11 messages.
const char* video_drivers(Video::Target target) {
  if (target == Video::Target::memory) return "offscreen,dummy";
  // Left to itself, SDL would fall back on a driver that shows nothing.
  return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,KMSDRM";
}

/// A software driver allocates and frees megabytes for every picture. Left to itself, glibc hands them back
/// to the system each time, and getting them again costs more than the drawing.
void keep_freed_memory() {
#ifdef __GLIBC__
  // Blocks under 2 MiB come from the heap instead of a mapping of their own, and up to 8 MiB of
  // free space stays at its top.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

bool takes_the_window_away(const SDL_WindowEvent& change) {
  return change.event == SDL_WINDOWEVENT_FOCUS_LOST || change.event == SDL_WINDOWEVENT_HIDDEN ||
         change.event == SDL_WINDOWEVENT_MINIMIZED;
}

std::optional<Point> left_press_in([[maybe_unused]] const SDL_SysWMmsg& message) {
#ifdef SDL_VIDEO_DRIVER_X11
  // This only binds a reference; nothing is read through it until the subsystem is known to be
  // X11.
  const XButtonEvent& event = message.msg.x11.event.xbutton;
  if (message.subsystem == SDL_SYSWM_X11 && event.type == ButtonPress && event.button == Button1) {
    return Point{1.0 * event.x, 1.0 * event.y};
  }
#endif
  return std::nullopt;
}

}  // namespace

Video::Video(Target target) {
  keep_freed_memory();
  // SDL_Init picks the driver, so the hint has to be set before it.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, video_drivers(target));
  // Otherwise a finger would also arrive as a mouse, a second pointer for the same touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that gives the window focus counts as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (target == Target::memory) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_in_sdl("there is no display");
}

Window::Window(const std::filesystem::path& assets) : sdl_(open_window()), renderer_(sdl_.get(), assets) {
  // SDL may start with text input on; a prompt turns it on only while it runs.
  SDL_StopTextInput();
}

void Window::set_icon(const std::filesystem::path& picture) {
  // The 1 makes the loader close the asset's stream, and SDL copies the icon, so the surface may
  // go at once.
  SDL_SetWindowIcon(sdl_.get(), Surface(IMG_Load_RW(open_asset(picture), 1)).get());
}

void Window::show(const Canvas& canvas) {
  // Only the address is kept, so that a prompt can draw the same canvas again under its dialog.
  last_ = &canvas;
  show_over_last({});
}

void Window::show_over_last(const Canvas& overlay) {
  if ((SDL_GetWindowFlags(sdl_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0) return;
  renderer_.clear();
  if (last_ != nullptr) renderer_.draw(*last_);
  renderer_.draw(overlay);
  renderer_.present();
}

void Window::poll(Input& input) {
  // A prompt passes handle an input of its own, so a release there clears first_pointer_ but
  // leaves this input's finger down.
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, input);
  // A prompt may have taken the release.
  if (!first_pointer_ && input.finger().down) input.release();
}

void Window::handle(const SDL_Event& event, Input& input) {
  // SDL gives touches as fractions of the window: 0.5 across a width of 540 is 270.
  const auto touched = [&] { return Point{event.tfinger.x * size().x, event.tfinger.y * size().y}; };
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_FINGERDOWN: press(event.tfinger.fingerId, touched(), input); break;
    case SDL_FINGERMOTION: move(event.tfinger.fingerId, touched(), input); break;
    case SDL_FINGERUP: release(event.tfinger.fingerId, input); break;
    case SDL_MOUSEMOTION: move(kMouse, {1.0 * event.motion.x, 1.0 * event.motion.y}, input); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        press(kMouse, {1.0 * event.button.x, 1.0 * event.button.y}, input);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
        release(kMouse, input);
      }
      break;
    case SDL_KEYDOWN:
      // Repeats are skipped, so a held key goes back once.
      if (event.key.repeat == 0 &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        input.back();
      }
      break;
    case SDL_WINDOWEVENT:
      if (takes_the_window_away(event.window) && first_pointer_) {
        // SDL may never see the button come up, and then drops the next press as a repeat. X11 reports it.
        if (first_pointer_ == kMouse) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        release(*first_pointer_, input);
      }
      break;
    case SDL_SYSWMEVENT:
      // Should SDL report the same press as well, press drops the second one, since the mouse is
      // already down.
      if (const std::optional<Point> place = left_press_in(*event.syswm.msg)) press(kMouse, *place, input);
      break;
    case SDL_RENDER_DEVICE_RESET: renderer_.flush_textures(); break;
    default: break;
  }
}

void Window::press(Pointer pointer, Point in_window, Input& input) {
  // Box leaves out its edges, so pixel 0 would miss it. Half a pixel further in, at 540 wide
  // without bars, it lands on 1. The input still gets the unshifted place.
  const Point middle_of_pixel = to_screen(in_window + Point{0.5, 0.5});
  if (first_pointer_ || !Box{0, 0, kScreenWidth, kScreenHeight}.contains(middle_of_pixel)) return;
  first_pointer_ = pointer;
  input.press(to_screen(in_window));
}

void Window::move(Pointer pointer, Point in_window, Input& input) const {
  // Bars are not tested here, so a drag may run off the screen.
  if (first_pointer_ == pointer) input.move(to_screen(in_window));
}

void Window::release(Pointer pointer, Input& input) {
  if (first_pointer_ != pointer) return;
  first_pointer_.reset();
  input.release();
}

Point Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(sdl_.get(), &width, &height);
  return {1.0 * width, 1.0 * height};
}

Point Window::to_screen(Point in_window) const {
  // With a port 540 wide starting at 50, x = 320 becomes 270 * 1080 / 540 = 540, the middle.
  const SDL_Rect port = letterbox(static_cast<int>(size().x), static_cast<int>(size().y));
  return {(in_window.x - port.x) * kScreenWidth / port.w, (in_window.y - port.y) * kScreenHeight / port.h};
}

}  // namespace quibbins

/*
 * Runs each question as a loop of its own inside the caller's call, which returns once the dialog
 * is settled or the window closes. Every public method builds a dialog for run, which feeds each
 * event first to the dialog as typing and then to the window, whose pointer and back key reach the
 * dialog through a local input.
 */
#include "platform/window_prompts.h"

#include "runtime/numbers.h"

namespace quibbins {
namespace {

void handle_keyboard(const SDL_Event& event, Dialog& dialog) {
  if (event.type == SDL_TEXTINPUT) dialog.type(event.text.text);
  if (event.type != SDL_KEYDOWN) return;
  const SDL_Keysym& key = event.key.keysym;
  if (key.sym == SDLK_BACKSPACE) dialog.erase();
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && event.key.repeat == 0) {
    dialog.outcome = Dialog::Outcome::accepted;
  }
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) {
    // SDL hands over a copy of the clipboard, which has to be freed with SDL_free.
    dialog.type(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
  }
}

}  // namespace

std::optional<std::string> WindowPrompts::ask_text(std::string_view message, Echo echo) {
  return run({message, echo == Echo::masked ? Dialog::Field::masked : Dialog::Field::text, "OK", "Cancel"});
}

std::optional<double> WindowPrompts::ask_number(std::string_view message) {
  return parse_number(run({message, Dialog::Field::number, "OK", "Cancel"}).value_or(""));
}

void WindowPrompts::show_message(std::string_view message) { run({message, Dialog::Field::none, "OK", ""}); }

bool WindowPrompts::confirm(std::string_view message, std::string_view accept, std::string_view decline) {
  // Any answer at all means acceptance, even an empty one.
  return run({message, Dialog::Field::none, accept, decline}).has_value();
}

std::optional<std::string> WindowPrompts::run(Dialog dialog) {
  Input input;
  Canvas canvas;
  SDL_StartTextInput();
  while (dialog.outcome == Dialog::Outcome::open && !window_.closed()) {
    SDL_Event event;
    // Drawing waits until the queue is empty, so a burst of events costs one picture. The loop
    // then sleeps, and the event that wakes it is handled below.
    if (SDL_PollEvent(&event) == 0) {
      canvas.clear();
      dialog.draw(canvas);
      window_.show_over_last(canvas);
      if (SDL_WaitEvent(&event) == 0) break;
    }
    handle_keyboard(event, dialog);
    window_.handle(event, input);
    input.start_frame();
    dialog.touch(input.finger());
    if (input.back_pressed()) dialog.outcome = Dialog::Outcome::cancelled;
  }
  SDL_StopTextInput();
  // A window closed in mid-question leaves the outcome open, which counts as no answer.
  if (dialog.outcome != Dialog::Outcome::accepted) return std::nullopt;
  return dialog.answer();
}

}  // namespace quibbins

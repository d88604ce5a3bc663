// The focused text field: focus, typing and editing keys, and what its texts show.
#include <cmath>

#include "platform/ui/ui_system.h"
#include "platform/ui/utf8_edit.h"

namespace eng {

void UiSystem::Focus(InputField* field) {
  if (field == focused_) return;
  Unfocus();
  if (!field || !field->gameObject()) return;
  focused_ = field;
  focusedObject_ = field->gameObject();
  field->focused = true;
  field->caret = field->text.size();
  blinkStart_ = engine_.time().frameTime();
  if (auto* keyboard = engine_.service<KeyboardControl>()) {
    // While touches are routed the tree is this frame's (and elements of it are in use); a focus
    // asked for by the game at any other time needs a fresh one.
    if (!routing_) BuildTree();
    Rect area;
    if (const UiElement* e = tree_.Find(focusedObject_)) area = UiTree::BoundsOf(UiTree::QuadOf(e->toPainter, e->local));
    keyboard->StartTextInput(area);
  }
}

void UiSystem::Unfocus() {
  if (!focused_) return;
  // A composition left open goes with the keyboard; the input method starts afresh next time.
  engine_.input().FeedComposition("");
  focused_->focused = false;
  focused_ = nullptr;
  focusedObject_ = nullptr;
  if (auto* keyboard = engine_.service<KeyboardControl>()) keyboard->StopTextInput();
}

bool UiSystem::caretVisible() const {
  double t = engine_.time().frameTime() - blinkStart_;
  return std::fmod(std::max(0.0, t), 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
}

void UiSystem::FeedFocusedField() {
  if (!focused_) return;
  // The game may hide the field or take the focus away itself.
  if (!focused_->focused || !IsShown(focusedObject_)) {
    Unfocus();
    return;
  }
  InputField& f = *focused_;
  const Input& in = engine_.input();
  f.caret = utf8::Snap(f.text, f.caret);
  size_t caretBefore = f.caret;
  bool changed = false;
  if (!in.typedText().empty()) changed |= InsertTyped(f, in.typedText());
  // While the input method composes, the editing keys are its own.
  if (in.composition().empty()) {
    if (in.keyDown(Key::Backspace)) changed |= EraseBeforeCaret(f);
    if (in.keyDown(Key::Delete)) changed |= EraseAfterCaret(f);
    if (in.keyDown(Key::Left)) MoveCaret(f, CaretMove::Left);
    if (in.keyDown(Key::Right)) MoveCaret(f, CaretMove::Right);
    if (in.keyDown(Key::Home)) MoveCaret(f, CaretMove::Home);
    if (in.keyDown(Key::End)) MoveCaret(f, CaretMove::End);
    if (in.keyDown(Key::Enter)) {
      if (f.multiLine) changed |= InsertTyped(f, "\n");
      else if (f.onSubmit) fieldCalls_.push_back([call = f.onSubmit, text = f.text] { call(text); });
    }
  }
  if (changed || f.caret != caretBefore) blinkStart_ = engine_.time().frameTime();  // the caret shows while typing
  if (changed && f.onValueChanged) fieldCalls_.push_back([call = f.onValueChanged, text = f.text] { call(text); });
  if (changed) SyncField(f);
}

void UiSystem::SyncField(InputField& f) {
  f.caret = utf8::Snap(f.text, f.caret);
  if (Text* t = TextOf(f)) t->text = f.text;
  if (Text* p = PlaceholderOf(f)) p->enabled = f.text.empty();
}

void UiSystem::SyncFields() {
  for (const UiElement& e : tree_.elements())
    if (e.field) SyncField(*e.field);
  // The focused field shows the input method's composition at its caret, not yet part of its text.
  const std::string& composing = engine_.input().composition();
  if (!focused_ || composing.empty()) return;
  InputField& f = *focused_;
  const size_t caret = utf8::Snap(f.text, f.caret);  // the game may have changed the text meanwhile
  if (Text* t = TextOf(f)) t->text = f.text.substr(0, caret) + composing + f.text.substr(caret);
  if (Text* p = PlaceholderOf(f)) p->enabled = false;
}

size_t UiSystem::ShownCaret() const {
  if (!focused_) return 0;
  return utf8::Snap(focused_->text, focused_->caret) + engine_.input().composition().size();
}

}  // namespace eng

// The scenario runner's text input command, added to the command table here:
//   type NAME TEXT     puts TEXT (the rest of the line, spaces included) into the shown text input
//                      NAME as typed text: the input takes the keyboard, the text arrives as the
//                      keyboard's, and a frame runs so that the input has it
#include "app/host.h"
#include "app/script_commands.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widgets.h"

namespace app {

namespace {

void Type(ScriptContext& c, const ScriptLine& w) {
  eng::GameObject* o = c.engine().FindAny(w[1]);
  auto* field = o ? o->GetComponent<eng::InputField>() : nullptr;
  if (!field || !eng::UiSystem::IsShown(o)) throw ScriptFailure{1, "no shown text input named " + w[1]};
  eng::UiSystem* ui = c.host().ui();
  if (!ui) throw ScriptFailure{1, "this game has no UI to type into"};
  ui->Focus(field);
  c.engine().input().FeedText(w.rest);
  c.Frames(1);
}

const ScriptCommandRegistration kType{
    {"type", "type NAME TEXT", "types TEXT into the shown text input NAME", 2, 2, Type}};

}  // namespace

}  // namespace app

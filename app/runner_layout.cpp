// The runner's layout check of the screen as it stands: one line of JSON
// {"screen":[W,H],"findings":[{"kind":…,"element":…,"other":…,"text":…,"detail":…},…]}.
// `layout_check` fails the run when there is any finding; `layout_check report` only prints, for
// tools that go through every scene and language.
#include <ostream>

#include "app/script_commands.h"
#include "platform/core/engine.h"
#include "platform/ui/layout_audit.h"

namespace app {

namespace {

void LayoutCheck(ScriptContext& c, const ScriptLine& line) {
  const bool reportOnly = line.size() > 1 && line[1] == "report";
  if (line.size() > 1 && !reportOnly) throw ScriptFailure{2, "layout_check takes no argument but \"report\""};
  eng::Engine& e = c.engine();
  const auto findings = eng::AuditLayout(e);
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const eng::LayoutFinding& f : findings)
    list.push_back({{"kind", f.kind}, {"element", f.element}, {"other", f.other}, {"text", f.text}, {"detail", f.detail}});
  c.out() << nlohmann::ordered_json{{"screen", {e.screenWidth(), e.screenHeight()}}, {"findings", list}}.dump() << "\n";
  if (!reportOnly && !findings.empty())
    throw ScriptFailure{1, "the layout check found " + std::to_string(findings.size()) + ", the first: " +
                               eng::Describe(findings.front())};
}

const ScriptCommandRegistration kLayoutCheck{
    {"layout_check", "layout_check [report]",
     "prints the screen's layout faults as JSON; fails on any, unless report",
     0, 0, LayoutCheck}};

}  // namespace

}  // namespace app

/*
 * Maps fixed command texts to small edits of the settings store. Find only looks a row up; nothing
 * changes until the caller runs the row's apply on its store, and reloadsMenu tells that caller
 * whether the menu has to start again afterwards.
 */
#include "game/SupportCommands.h"

#include "game/SettingsKeys.h"

namespace support_commands {

namespace {

// A key that is absent stays absent: deleting one changes nothing.
constexpr Command kCommands[] = {
    {"/adsback", [](store::SettingsStore& p) { setting::Delete(p, setting::noads); }, false},
    {"/gdpr",
     [](store::SettingsStore& p) {
       setting::Delete(p, setting::gdprconsent);
       setting::Delete(p, setting::audienceid);
     },
     false},
    {"/emerald", [](store::SettingsStore& p) { setting::Delete(p, setting::fb_emerald); }, false},
    {"/notification", [](store::SettingsStore& p) { setting::Set(p, setting::testnotification, 1); }, false},
    {"/tutorial",
     [](store::SettingsStore& p) {
       setting::Delete(p, setting::adwords_conversion);
       setting::Delete(p, setting::menu_tutorial);
     },
     true},
    {"/rewarded", [](store::SettingsStore& p) { setting::Set(p, setting::rewarded_timetarget, "00:00:00 01/01/2000"); },
     false},
    {"/varoads_1",
     [](store::SettingsStore& p) {
       // The two varoads commands differ only in the number stored, 1 or 2; both also drop
       // registered_abtest.
       setting::Delete(p, setting::registered_abtest);
       setting::Set(p, setting::abtest_hasuads, 1);
     },
     false},
    {"/varoads_2",
     [](store::SettingsStore& p) {
       setting::Delete(p, setting::registered_abtest);
       setting::Set(p, setting::abtest_hasuads, 2);
     },
     false},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const Command> All() { return kCommands; }

// Case and spaces count: "/gdpr" is found, "/GDPR" or "/gdpr " gives null. The pointer leads into
// the static table, so the caller must not free it.
const Command* Find(std::string_view text) {
  for (const Command& c : kCommands)
    if (c.text == text) return &c;
  return nullptr;
}

}  // namespace support_commands

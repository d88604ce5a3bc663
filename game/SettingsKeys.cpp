/*
 * Lists the settings keys with the type each is stored as, for code that walks the whole store.
 */
#include "game/SettingsKeys.h"

namespace setting {

// Names come from the key constants, but the types are written by hand and must match what Set
// stores. Switch and marker keys are Text because they are saved as strings: sound holds "yes" or
// "no", and noads holds "yes". A new key needs its own row here.
std::span<const KeyInfo> AllKeys() {
  static const KeyInfo kKeys[] = {
      {coins.name, Type::Int},
      {reward10level.name, Type::Int},
      {seconds_per_tile.name, Type::Float},
      {rewarded_tuto.name, Type::Int},
      {tile.name, Type::Text},
      {background.name, Type::Text},
      {gameoftheday.name, Type::Text},
      {gameoftheday_coins.name, Type::Int},
      {gameoftheday_id.name, Type::Int},
      {gameoftheday_level.name, Type::Int},
      {rewarded_timetarget.name, Type::Text},
      {adwords_conversion.name, Type::Text},
      {menu_tutorial.name, Type::Int},
      {sound.name, Type::Text},
      {autozoom.name, Type::Text},
      {language.name, Type::Text},
      {noads.name, Type::Text},
      {device_id.name, Type::Text},
      {awaiting_answer.name, Type::Text},
      {notification.name, Type::Int},
      {SendMessage.name, Type::Int},
      {gdprconsent.name, Type::Int},
      {install_date.name, Type::Text},
      {player_id.name, Type::Text},
      {audienceid.name, Type::Text},
      {fb_emerald.name, Type::Text},
      {testnotification.name, Type::Int},
      {registered_abtest.name, Type::Text},
      {abtest_hasuads.name, Type::Int},
      {server_url.name, Type::Text},
      {window_x.name, Type::Int},
      {window_y.name, Type::Int},
      {window_width.name, Type::Int},
      {window_height.name, Type::Int},
      {window_fullscreen.name, Type::Text},
  };
  // The span only points at the table, which is static so that it outlives the call.
  return kKeys;
}

}  // namespace setting

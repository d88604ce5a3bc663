#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a Linux desktop expects there: the four
# programs, the data, a .desktop entry, hicolor icons and valid AppStream metainfo for each game;
# then that each installed game reads the data of its prefix, not the source tree's.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

for f in bin/tesselane bin/dunmere bin/tesselane-server bin/tesselane-doc; do
  [[ -x "$prefix/$f" ]] || fail "no program $f"
done
for f in Levels/level_1.json Levels/level_structure.json Levels_landscape/level_structure.json tiles/body.png \
         ui/logo.png sounds/btn.wav music/playlist.txt consent/texts.json promotions/portrait/card_1.png \
         promotions/landscape/banner.png; do
  [[ -f "$prefix/share/tesselane/$f" ]] || fail "no data file $f"
done
[[ -z "$(find "$prefix/share/tesselane" -name 'contact*.png')" ]] || fail "the art review sheets were installed"
for game in tesselane dunmere; do
  for size in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$game.png
    [[ -f "$icon" ]] || fail "no ${size}px icon of $game"
    # The PNG header holds the width and height at bytes 16 to 23.
    dims=$(od -An -t u1 -j 16 -N 8 "$icon" | tr -s ' ' | sed 's/^ //')
    [[ "$dims" == "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256))" ]] ||
      fail "$game's ${size}px icon is $dims"
  done
done
for id in com.tesselane.game com.dunmere.game; do
  desktop=$prefix/share/applications/$id.desktop
  metainfo=$prefix/share/metainfo/$id.metainfo.xml
  [[ -f "$desktop" && -f "$metainfo" ]] || fail "no desktop entry or metainfo for $id"
  exe=$(sed -n 's/^Exec=//p' "$desktop")
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [[ -x "$prefix/bin/$exe" ]] || fail "$id starts $exe, which is not installed"
  [[ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ]] || fail "$id shows icon $icon, which is not installed"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "$id's metainfo launches another entry"
  if command -v appstreamcli > /dev/null; then
    appstreamcli validate --no-net "$metainfo" > "$work/validate.log" 2>&1 || { cat "$work/validate.log" >&2; fail "$id's metainfo is not valid"; }
  else
    echo "install_test: appstreamcli is not installed; the metainfo is not validated" >&2
  fi
  if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "$id's desktop entry is not valid"
  fi
done

# The installed games read the installed data: a text changed there is what the consent screen shows.
sed -i 's/"Welcome!"/"Welcome, installed!"/' "$prefix/share/tesselane/consent/texts.json"
for game in tesselane dunmere; do
  mkdir -p "$work/data-$game"
  env -u TESSELANE_ASSETS LANG=C "$prefix/bin/$game" --headless --data-dir "$work/data-$game" --script - <<'SCRIPT' ||
load main_menu
frames 2
plugin_callback ShowGDPRConsent
frames 1
expect ui.welcome.text "Welcome, installed!"
expect controller.level_count 500
SCRIPT
    fail "the installed $game did not run on its installed data"
done
"$prefix/bin/tesselane-doc" --help > /dev/null || fail "the installed tesselane-doc does not run"
"$prefix/bin/tesselane-server" --help > /dev/null || fail "the installed tesselane-server does not run"
echo "install_test: installed and checked in $prefix"

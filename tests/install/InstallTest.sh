#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks that the program, its data, the desktop entry
# and the icons lie where the desktop looks for them, then starts the installed program
# (offscreen) with a fresh per-user folder and waits until it has seeded it. The prefix is the
# README's user prefix, ~/.local of a home of its own, whose share/plenzo is also the per-user
# folder: a second install over the used folder must leave every file of the engineer's as it was.
#   InstallTest.sh BUILD-FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/plz-install-XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

home=$work/home
prefix=$home/.local
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

[ -x "$prefix/bin/plenzo" ] || fail "no program at bin/plenzo"
for f in DefoMetr.plz Standard.smt IonicVar.sheet "Plenzo Incident Report.sheet" plenzo.ini; do
  [ -f "$prefix/share/plenzo/shipped/$f" ] || fail "no data file share/plenzo/shipped/$f"
done
entry=$prefix/share/applications/plenzo.desktop
[ -f "$entry" ] || fail "no desktop entry at share/applications/plenzo.desktop"
desktop-file-validate "$entry" || fail "the installed desktop entry does not validate"
grep -qx "Exec=plenzo" "$entry" || fail "the entry does not start plenzo"
grep -qx "Icon=plenzo" "$entry" || fail "the entry does not name the icon plenzo"
metainfo=$prefix/share/metainfo/org.example.plenzo.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream entry at share/metainfo/org.example.plenzo.metainfo.xml"
grep -q '<launchable type="desktop-id">plenzo.desktop</launchable>' "$metainfo" || fail "the AppStream entry does not name plenzo.desktop"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/metainfo.log" 2>&1 || { cat "$work/metainfo.log"; fail "the installed AppStream entry does not validate"; }
for n in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${n}x${n}/apps/plenzo.png
  [ -f "$icon" ] || fail "no ${n}x${n} icon"
  # The PNG signature, then the width and height of its header.
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "${n}x${n} icon is no PNG"
  size=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$size" = "$n $n" ] || fail "the ${n}x${n} icon is $size"
done

# The installed program finds its data beside its bin folder and seeds a fresh per-user folder.
mkdir -p "$home"
(
  cd "$work"
  unset PLZ_DATA_DIR XDG_DATA_HOME
  export HOME=$home XDG_CONFIG_HOME=$home/config QT_QPA_PLATFORM=offscreen
  exec "$prefix/bin/plenzo"
) >"$work/program.log" 2>&1 &
pid=$!
user=$home/.local/share/plenzo
expected=$(cd "$prefix/share/plenzo/shipped" && find . -type f | sort)
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || { cat "$work/program.log"; fail "the installed program ended at start"; }
  if [ -d "$user" ] && [ -z "$(comm -23 <(echo "$expected") <(cd "$user" && find . -type f | sort))" ]; then
    break
  fi
  sleep 0.1
done
missing=$(comm -23 <(echo "$expected") <(cd "$user" 2>/dev/null && find . -type f | sort))
[ -z "$missing" ] || fail "the per-user folder lacks: $missing"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/program.log"; fail "the installed program ended after start"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

# The engineer's own changes to every file of the per-user folder, then an update of the program.
own() { (cd "$user" && find . -path ./shipped -prune -o -type f -print0 | sort -z | xargs -0 sha256sum); }
(cd "$user" && find . -path ./shipped -prune -o -type f -print0 | xargs -0 -I{} sh -c 'printf "engineer\r\n" >>"$1"' _ {})
before=$(own)
cmake --install "$build" --prefix "$prefix" >"$work/install2.log" || { cat "$work/install2.log"; fail "the second cmake --install"; }
after=$(own)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after") >&2; fail "the second install changed the engineer's files"; }
echo "installed to $prefix; the program started and seeded $user; a second install left its files alone"

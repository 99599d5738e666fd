#!/usr/bin/env bash
# Starts a print server of its own on a socket in a private temporary folder, with one CUPS-PDF
# queue as its default printer; then a scenario prints the detailed report to that printer through the Qt print
# engine, and the PDF the queue writes is read back (pages, paper, fonts, pictures). Needs root (the CUPS-PDF backend runs as
# root; the server's private /etc/cups is a bind mount in a mount namespace of its own).
#   CupsPrintTest.sh BUILD-FOLDER TEST-PROGRAM
# The server's folders lie outside the build folder: its filters run as lp, which cannot enter a
# checkout under a closed home (root's /root is mode 700). Its logs are copied to
# BUILD-FOLDER/cups-test when it fails.
set -euo pipefail
build=$1
program=$2
dir=""
skip() { echo "SKIPPED: $*"; exit 77; }
keep_logs() { [ -n "$dir" ] && [ -d "$dir/log" ] && rm -rf "$build/cups-test" && mkdir -p "$build/cups-test" && cp -r "$dir/log" "$build/cups-test/"; }
fail() {
  echo "FAIL: $*" >&2
  [ -n "$dir" ] && [ -f "$dir/log/error_log" ] && tail -n 40 "$dir/log/error_log" >&2
  keep_logs || true
  exit 1
}
[ "$(id -u)" -eq 0 ] || skip "the CUPS-PDF backend runs only as root"
command -v cupsd >/dev/null || skip "no cupsd (scripts/install-deps --tests installs cups)"
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "no CUPS-PDF backend (printer-driver-cups-pdf)"
# The server's /etc/cups is private to it; where no private mount namespace can be made (a chroot
# whose root is no mount point), the machine's own would be at risk.
unshare --mount --propagation private true 2>/dev/null || skip "no private mount namespace here"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
[ -f "$ppd" ] || skip "no CUPS-PDF printer description"

# /tmp whatever TMPDIR says: the folder must be one that lp can reach.
dir=$(mktemp -d /tmp/plz-cups-XXXXXX)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT
queue=Plenzo_Test_PDF
mkdir -p "$dir"/{etc,cups-pdf-etc,spool/tmp,cache,state/certs,log,out,cups-pdf-spool,anon}
chmod 0755 "$dir" "$dir"/*
if command -v runuser >/dev/null && ! runuser -u lp -- test -x "$dir/etc"; then
  skip "the lp user cannot reach the print server's folder $dir"
fi
chgrp lp "$dir/spool" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/state/certs" && chmod 0770 "$dir/spool" "$dir/spool/tmp"
chmod 1777 "$dir/cups-pdf-spool" "$dir/anon" "$dir/out"
sock=$dir/cups.sock
cat >"$dir/etc/cupsd.conf" <<CONF
LogLevel warn
Listen $sock
Browsing No
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
CONF
# The queue's own CUPS-PDF settings: its PDFs land in this folder, its logs and spool beside them.
cat >"$dir/cups-pdf-etc/cups-pdf-$queue.conf" <<CONF
Out $dir/out
AnonDirName $dir/anon
Spool $dir/cups-pdf-spool
Log $dir/log
UserUMask 0022
AnonUMask 0000
CONF
# The backend reads its general settings before the queue's own.
cp "$dir/cups-pdf-etc/cups-pdf-$queue.conf" "$dir/cups-pdf-etc/cups-pdf.conf"

unshare --mount --propagation private \
  bash -c "mount --bind '$dir/cups-pdf-etc' /etc/cups && exec cupsd -f -c '$dir/etc/cupsd.conf' -s '$dir/etc/cups-files.conf'" \
  >"$dir/log/cupsd.out" 2>&1 &
server=$!
for _ in $(seq 1 100); do [ -S "$sock" ] && break; sleep 0.1; done
[ -S "$sock" ] || { cat "$dir/log/cupsd.out" >&2; fail "the print server did not start"; }
export CUPS_SERVER=$sock
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" || fail "lpadmin could not add the queue"
lpadmin -d "$queue" || fail "lpadmin could not make the queue the default"
# Poppler's renderer turns the PDF into PostScript with its fonts embedded whole.
lpadmin -p "$queue" -o pdftops-renderer-default=pdftops || fail "lpadmin could not set the renderer"
lpstat -d | grep -q "$queue" || fail "the queue is not the default printer"

PLZ_CUPS_QUEUE=$queue PLZ_CUPS_OUT=$dir/out "$program" --gtest_filter='CupsPrintTest.*' || fail "the print scenario"
echo "printed to $queue; the PDF of the queue read back"

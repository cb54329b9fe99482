#!/bin/sh
# Starts or stops the wine server that the wine tests share, for one private
# prefix:  wine_server.sh start|stop PREFIX WINESERVER WINE64
# Debian's wineserver ends as soon as its last client does, and a test whose
# first wine call meets a server that is ending fails. So the tests share one
# started here that stays up a minute after its last client; stop ends it at
# once, with whatever still runs in the prefix. Its output goes nowhere, so
# that ctest does not wait for it.
set -u
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all
wineserver=$3
wine64=$4

"$wineserver" -k >/dev/null 2>&1
if [ "$action" = stop ]; then
    exit 0
fi
mkdir -p "$WINEPREFIX"
"$wineserver" -p60 </dev/null >/dev/null 2>&1 || exit 1
# The first start makes the prefix, which takes a while.
"$wine64" wineboot --init </dev/null >/dev/null 2>&1
